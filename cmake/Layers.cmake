# The engine's layers, checked when the build is configured: a module may
# include its own headers and those of the modules below it, never one above.
# An include that runs upward stops the configure step with the file and line.
#
# Lowest first. Each module lists the modules it may include.
set(HS_LAYER_core "")
set(HS_LAYER_tween core)
set(HS_LAYER_assets core tween)
set(HS_LAYER_render core tween assets)
set(HS_LAYER_input core tween assets render)
set(HS_LAYER_physics core tween assets render input)
set(HS_LAYER_audio core tween assets)
set(HS_LAYER_ui core tween assets render input physics audio)
set(HS_LAYER_anim core tween assets render input physics audio ui)
set(HS_LAYER_platform core tween assets render input physics audio ui anim)
set(HS_LAYER_services core tween assets render input physics audio ui anim platform)

# Upward includes still to be taken apart, file by file; nothing else may join.
set(HS_LAYER_EXCEPTIONS
  "engine/assets/SceneLoader.cpp:physics" # layer names in scene files
  "engine/assets/Resources.cpp:platform"  # atomic file reads
)

function(hs_check_layers)
  file(GLOB modules RELATIVE ${CMAKE_SOURCE_DIR}/engine ${CMAKE_SOURCE_DIR}/engine/*)
  set(problems "")
  foreach(m ${modules})
    if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/engine/${m})
      continue()
    endif()
    if(NOT DEFINED HS_LAYER_${m})
      string(APPEND problems "\n  engine/${m}: a module with no layer (add it to cmake/Layers.cmake)")
      continue()
    endif()
    file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/engine/${m}/*.h ${CMAKE_SOURCE_DIR}/engine/${m}/*.cpp
      ${CMAKE_SOURCE_DIR}/engine/${m}/*.inl)
    foreach(f ${files})
      file(STRINGS ${CMAKE_SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"engine/")
      foreach(line ${lines})
        string(REGEX MATCH "engine/([a-z_]+)/" _ "${line}")
        set(dep ${CMAKE_MATCH_1})
        if(dep STREQUAL m)
          continue()
        endif()
        list(FIND HS_LAYER_${m} ${dep} allowed)
        list(FIND HS_LAYER_EXCEPTIONS "${f}:${dep}" excepted)
        if(allowed EQUAL -1 AND excepted EQUAL -1)
          string(APPEND problems "\n  ${f}: ${m} includes ${dep}, a layer above it (${line})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Engine layers broken:${problems}")
  endif()
endfunction()
