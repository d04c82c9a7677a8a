# The include scan of the layers that cmake/Layers.cmake lists, over the
# engine's modules (engine/<module>) and the game's folders (game/<folder>).
# It reports, by file and line:
#   - an include through ".." (the layer folders cannot police one);
#   - an include of a module or folder its own does not list;
#   - an engine file including the game, or a game folder the game's root;
#   - a module or folder with no layer, and a list naming one that is not
#     below it (which would allow a cycle);
#   - a listed module or folder that nothing of its own includes any more.
# Run at configure time (hs_check_layers) and as the layer_includes test:
#   cmake -DHS_SCAN_ROOT=<tree> [-DHS_LAYERS_FILE=<lists>] -P cmake/LayerScan.cmake
# (the lists default to <tree>/cmake/Layers.cmake; tests/layers/bad holds a
# tree that breaks every rule).

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.20)
endif()

# The line number of `text` (an include line) in the file `f` under `root`.
function(hs_line_of root f text out)
  file(READ ${root}/${f} content)
  string(FIND "${content}" "${text}" pos)
  string(SUBSTRING "${content}" 0 ${pos} before)
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines n)
  math(EXPR n "${n} + 1")
  set(${out} ${n} PARENT_SCOPE)
endfunction()

# One side of the tree: `kind` "engine" or "game", `order` its layers lowest
# first, `prefix` the variables holding their lists (HS_LAYER_, HS_GAME_LAYER_).
function(hs_scan_side root kind order prefix out)
  set(problems "")
  file(GLOB entries RELATIVE ${root}/${kind} ${root}/${kind}/*)
  set(modules "")
  foreach(m ${entries})
    if(IS_DIRECTORY ${root}/${kind}/${m})
      list(APPEND modules ${m})
    endif()
  endforeach()
  list(SORT modules)
  foreach(m ${modules})
    if(NOT m IN_LIST order)
      string(APPEND problems "\n  ${kind}/${m}: a folder with no layer (add it to cmake/Layers.cmake)")
    endif()
  endforeach()
  set(below "")
  foreach(m ${order})
    foreach(dep ${${prefix}${m}})
      if(NOT dep IN_LIST below)
        string(APPEND problems "\n  ${kind}/${m}: lists ${dep}, which is not below it")
      endif()
    endforeach()
    list(APPEND below ${m})
    if(NOT m IN_LIST modules)
      continue()
    endif()
    set(used "")
    file(GLOB_RECURSE files RELATIVE ${root} ${root}/${kind}/${m}/*.h ${root}/${kind}/${m}/*.cpp
      ${root}/${kind}/${m}/*.inl)
    list(SORT files)
    foreach(f ${files})
      file(STRINGS ${root}/${f} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
      foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
          continue()
        endif()
        set(path ${CMAKE_MATCH_1})
        # The line number costs a read of the whole file: for problems only.
        set(problem "")
        if(path MATCHES "(^|/)\\.\\./")
          set(problem "an include through \"..\" (${path}); name it ${kind}/<folder>/...")
        elseif(kind STREQUAL "engine" AND path MATCHES "^(game|app|tests|bench|tools)/")
          set(problem "the engine includes ${path}")
        elseif(kind STREQUAL "game" AND path MATCHES "^game/[^/]+$")
          set(problem "${m} includes ${path}, of the game's root above every folder")
        elseif(path MATCHES "^${kind}/([A-Za-z0-9_]+)/")
          set(dep ${CMAKE_MATCH_1})
          if(dep IN_LIST ${prefix}${m})
            list(APPEND used ${dep})
          elseif(NOT dep STREQUAL m)
            set(problem "${m} includes ${dep}, which it does not list (${path})")
          endif()
        endif()
        if(problem)
          hs_line_of(${root} ${f} "${line}" n)
          string(APPEND problems "\n  ${f}:${n}: ${problem}")
        endif()
      endforeach()
    endforeach()
    foreach(dep ${${prefix}${m}})
      if(NOT dep IN_LIST used)
        string(APPEND problems "\n  ${kind}/${m}: lists ${dep} but includes nothing of it (take it off the list)")
      endif()
    endforeach()
  endforeach()
  set(${out} "${problems}" PARENT_SCOPE)
endfunction()

# Every problem of the tree at `root`, as lines, into `out` (empty: none).
# The lists must be set (include the lists file first).
function(hs_scan_layers root out)
  hs_scan_side(${root} engine "${HS_LAYERS}" HS_LAYER_ engine)
  hs_scan_side(${root} game "${HS_GAME_LAYERS}" HS_GAME_LAYER_ game)
  set(${out} "${engine}${game}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT HS_SCAN_ROOT)
    message(FATAL_ERROR "usage: cmake -DHS_SCAN_ROOT=<tree> [-DHS_LAYERS_FILE=<lists>] -P LayerScan.cmake")
  endif()
  if(NOT HS_LAYERS_FILE)
    set(HS_LAYERS_FILE ${HS_SCAN_ROOT}/cmake/Layers.cmake)
  endif()
  include(${HS_LAYERS_FILE})
  hs_scan_layers(${HS_SCAN_ROOT} problems)
  if(problems)
    message(FATAL_ERROR "Layers broken:${problems}")
  endif()
  message(STATUS "Layers hold: every include of ${HS_SCAN_ROOT}/engine and /game is one its layer lists")
endif()
