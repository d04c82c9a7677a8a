# The engine's layers. Each module under engine/ is its own static library
# (hs_engine_<module>) that links the modules it lists and nothing else, and
# sees no headers but its own and those of the modules it reaches that way:
# its include folder in the build tree, layers/<module>, holds only a link
# engine/<module> to its sources. An include that runs upward does not compile
# ("No such file"); the layer probes (tests/layers) keep that proven. Game
# code, the app, tests, benchmarks and tools see the whole repository through
# hs_engine, which links them all.
#
# Lowest first. Each module lists the modules it includes, and only those: a
# listed module it no longer includes is reported too, so each list says what
# the module really stands on. A module may list only modules before it.
set(HS_LAYERS core tween assets platform render input physics scratch audio ui anim services boot host)
set(HS_LAYER_core "")
set(HS_LAYER_tween core)
set(HS_LAYER_assets core)
set(HS_LAYER_render core assets)
set(HS_LAYER_input core render)
set(HS_LAYER_physics core assets render input)
set(HS_LAYER_scratch core assets render input)
set(HS_LAYER_audio core tween assets)
set(HS_LAYER_ui core tween assets render input)
set(HS_LAYER_anim core assets render ui)
set(HS_LAYER_platform core tween assets)
set(HS_LAYER_services core assets render input ui platform)
# The composition root: registers every module's components.
set(HS_LAYER_boot assets render physics scratch audio ui anim)
# The host the game runs in: its window and the recording and replay of a
# session. Nothing in the engine stands on it.
set(HS_LAYER_host core render input ui platform)

# The game's folders (game/<folder>), lowest first, held to the same rules by
# the include scan alone (the game is one library). The files at game/ itself
# (the game's component registration) stand above them all.
set(HS_GAME_LAYERS core data services ui audio ads level screens autoplay content)
set(HS_GAME_LAYER_core "")
set(HS_GAME_LAYER_data core)
set(HS_GAME_LAYER_services core data)
set(HS_GAME_LAYER_ui core)
set(HS_GAME_LAYER_audio data ui)
set(HS_GAME_LAYER_ads core data services audio)
set(HS_GAME_LAYER_level core data services audio)
set(HS_GAME_LAYER_screens core data services ui audio ads level)
set(HS_GAME_LAYER_autoplay core data ui level screens)
set(HS_GAME_LAYER_content data ui audio level screens autoplay)

# The include scan (cmake/LayerScan.cmake), when the build is configured: a
# quicker and friendlier word than the compiler's. The layer_includes test
# runs the same scan on every test run, so an incremental build that never
# configures again is held to it too.
function(hs_check_layers)
  include(${CMAKE_SOURCE_DIR}/cmake/LayerScan.cmake)
  hs_scan_layers(${CMAKE_SOURCE_DIR} problems)
  if(problems)
    message(FATAL_ERROR "Layers broken:${problems}")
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
  target_link_libraries(hs_engine INTERFACE ${targets})
  target_include_directories(hs_engine INTERFACE ${CMAKE_SOURCE_DIR})
  set(HS_ENGINE_LAYER_TARGETS ${targets} PARENT_SCOPE)
endfunction()
