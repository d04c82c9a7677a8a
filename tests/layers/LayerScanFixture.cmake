# The include scan (cmake/LayerScan.cmake) on a tree that breaks each of its
# rules once (tests/layers/bad): the scan fails and names every fault, by
# file and line, and nothing else.
#   cmake -DSOURCE_DIR=<repo> -P LayerScanFixture.cmake
set(bad ${CMAKE_CURRENT_LIST_DIR}/bad)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DHS_SCAN_ROOT=${bad} -DHS_LAYERS_FILE=${bad}/Layers.cmake
          -P ${SOURCE_DIR}/cmake/LayerScan.cmake
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(expected
  "engine/scratch: a folder with no layer"
  "engine/render: lists ui, which is not below it"
  "engine/core/Clock.cpp:3: core includes ui, which it does not list (engine/ui/Button.h)"
  "engine/core/Clock.cpp:4: the engine includes game/level/Level.h"
  "engine/core/Rect.h:4: an include through \"..\" (../ui/Rect.h)"
  "game/core/Timer.h:3: core includes level, which it does not list (game/level/Level.h)"
  "game/level/Level.h:4: level includes game/GameComponents.h, of the game's root above every folder"
  "game/level: lists core but includes nothing of it")
set(failures "")
if(rc EQUAL 0)
  string(APPEND failures "\n  the scan passed")
endif()
foreach(e ${expected})
  string(FIND "${out}" "${e}" at)
  if(at EQUAL -1)
    string(APPEND failures "\n  not reported: ${e}")
  endif()
endforeach()
# One problem a line, each naming its file or folder.
string(REGEX MATCHALL "\n    (engine|game)/" lines "${out}")
list(LENGTH lines found)
list(LENGTH expected want)
if(NOT found EQUAL want)
  string(APPEND failures "\n  ${found} problems reported, ${want} expected")
endif()
if(failures)
  message(FATAL_ERROR "The layer scan missed faults of tests/layers/bad:${failures}\nIts output:\n${out}")
endif()
message(STATUS "ok: the layer scan names all ${want} faults of tests/layers/bad")
