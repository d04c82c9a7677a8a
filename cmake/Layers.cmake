# The engine's layers. Each module under engine/ is its own static library
# (hs_engine_<module>) that links the modules below it and nothing else, and
# sees no headers but its own and theirs: its include folder in the build
# tree, layers/<module>, holds only a link engine/<module> to its sources. An
# include that runs upward does not compile ("No such file"); the layer test
# (tests/layers) keeps that proven. Game code, the app, tests, benchmarks and
# tools see the whole repository through hs_engine, which links them all.
#
# Lowest first. Each module lists every module it may include (and links).
set(HS_LAYERS core tween assets render input physics scratch audio ui anim platform services boot)
set(HS_LAYER_core "")
set(HS_LAYER_tween core)
set(HS_LAYER_assets core tween)
set(HS_LAYER_render core tween assets)
set(HS_LAYER_input core tween assets render)
set(HS_LAYER_physics core tween assets render input)
set(HS_LAYER_scratch core tween assets render input)
set(HS_LAYER_audio core tween assets)
set(HS_LAYER_ui core tween assets render input physics audio)
set(HS_LAYER_anim core tween assets render input physics audio ui)
set(HS_LAYER_platform core tween assets render input physics audio ui anim)
set(HS_LAYER_services core tween assets render input physics audio ui anim platform)
# The composition root: the one module that knows them all.
set(HS_LAYER_boot core tween assets render input physics scratch audio ui anim platform services)

# A quicker and friendlier word than the compiler's, when the build is
# configured: the file and line of an include that runs upward, and of an
# include the layer folders cannot police (a path with "..").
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
      file(STRINGS ${CMAKE_SOURCE_DIR}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line ${lines})
        if(line MATCHES "\\.\\./")
          string(APPEND problems "\n  ${f}: an include through \"..\" (${line}); name it engine/<module>/...")
          continue()
        endif()
        if(NOT line MATCHES "[\"<]engine/([a-z_]+)/")
          continue()
        endif()
        set(dep ${CMAKE_MATCH_1})
        if(dep STREQUAL m)
          continue()
        endif()
        list(FIND HS_LAYER_${m} ${dep} allowed)
        if(allowed EQUAL -1)
          string(APPEND problems "\n  ${f}: ${m} includes ${dep}, which is not below it (${line})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    message(FATAL_ERROR "Engine layers broken:${problems}")
  endif()
endfunction()

# Makes hs_engine_<module> for every layer from engine/<module>/**.cpp (less
# the files matching `exclude`, when given) and hs_engine, the umbrella the
# game links. HS_ENGINE_LAYER_TARGETS (in the caller's scope) names the
# modules' targets, for the settings every one of them shares.
function(hs_add_engine_layers exclude)
  set(targets "")
  foreach(m ${HS_LAYERS})
    file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/engine/${m}/*.cpp)
    if(exclude)
      list(FILTER srcs EXCLUDE REGEX "${exclude}")
    endif()
    set(root ${CMAKE_BINARY_DIR}/layers/${m})
    file(MAKE_DIRECTORY ${root}/engine)
    if(NOT IS_SYMLINK ${root}/engine/${m})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine/${m} ${root}/engine/${m} SYMBOLIC)
    endif()
    add_library(hs_engine_${m} STATIC ${srcs})
    target_include_directories(hs_engine_${m} PUBLIC ${root})
    foreach(dep ${HS_LAYER_${m}})
      target_link_libraries(hs_engine_${m} PUBLIC hs_engine_${dep})
    endforeach()
    list(APPEND targets hs_engine_${m})
  endforeach()
  add_library(hs_engine INTERFACE)
  target_link_libraries(hs_engine INTERFACE hs_engine_boot)
  target_include_directories(hs_engine INTERFACE ${CMAKE_SOURCE_DIR})
  set(HS_ENGINE_LAYER_TARGETS ${targets} PARENT_SCOPE)
endfunction()
