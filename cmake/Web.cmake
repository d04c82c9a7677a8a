# The browser build: emcmake cmake -DHS_WEB_PREFIX=<scripts/web-setup.sh's
# output>. Everything the desktop build has, with the web's own platform
# files in place of the thread and libcurl ones, linked into index.html,
# index.js, index.wasm and index.data (the content, packed). The page has no
# threads: the workers run inline there (engine/core/SerialWorker), and the
# platform files that need threads or libcurl have stand-ins in their
# module's web/ folder (engine/platform/web, ...).
set(HS_WEB_PREFIX "" CACHE PATH "Install folder of the web libraries (scripts/web-setup.sh)")
if(NOT EXISTS "${HS_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "HS_WEB_PREFIX must name the folder scripts/web-setup.sh printed")
endif()
# nlohmann-json is header-only: the host's copy serves, alone on the path.
set(HS_JSON_INCLUDE "/usr/include" CACHE PATH "Folder holding nlohmann/json.hpp")
set(HS_WEB_HOSTINC "${CMAKE_BINARY_DIR}/hostinc")
file(MAKE_DIRECTORY "${HS_WEB_HOSTINC}")
if(NOT EXISTS "${HS_WEB_HOSTINC}/nlohmann")
  file(CREATE_LINK "${HS_JSON_INCLUDE}/nlohmann" "${HS_WEB_HOSTINC}/nlohmann" SYMBOLIC)
endif()

# Catch blocks work only with exceptions compiled in. Clang's -Wall also
# warns where a screen's own Show(...) hides the popup base's Show(onDone),
# which the screens do on purpose (g++, the desktop's compiler, does not).
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine -Wno-overloaded-virtual)
add_link_options(-fexceptions)

set(HS_WEB_LIB "${HS_WEB_PREFIX}/lib")
# By path: -lSDL2_mixer and friends would name emscripten's download ports.
set(HS_WEB_LIBS
  ${HS_WEB_LIB}/libSDL2_ttf.a ${HS_WEB_LIB}/libharfbuzz.a ${HS_WEB_LIB}/libfreetype.a
  ${HS_WEB_LIB}/libSDL2_image.a ${HS_WEB_LIB}/libpng16.a ${HS_WEB_LIB}/libSDL2_mixer.a
  ${HS_WEB_LIB}/libvorbisfile.a ${HS_WEB_LIB}/libvorbis.a ${HS_WEB_LIB}/libogg.a
  ${HS_WEB_LIB}/libz.a ${HS_WEB_LIB}/libSDL2.a)
# The line breaker: libunibreak when web-setup could build it (its source is
# optional there), else the page's stand-in with the condensed rules.
if(EXISTS "${HS_WEB_LIB}/libunibreak.a")
  list(APPEND HS_WEB_LIBS ${HS_WEB_LIB}/libunibreak.a)
  set(HS_WEB_LINE_BREAKS "|/engine/render/web/PageLineBreaks\\.cpp$")
else()
  message(STATUS "libunibreak was not built for the page: lines break by engine/render/LineBreakRules")
  set(HS_WEB_LINE_BREAKS "|/engine/render/LineBreaks\\.cpp$")
endif()

# The engine's layers as on the desktop (cmake/Layers.cmake), each module with
# its page stand-ins (engine/<module>/web) in place of the files below.
include(cmake/Layers.cmake)
hs_check_layers()
hs_add_engine_layers(
  "/engine/(audio/MixerLib|platform/Http|platform/FolderLock|platform/Reachability)\\.cpp$${HS_WEB_LINE_BREAKS}")
target_include_directories(hs_engine_core SYSTEM PUBLIC ${HS_WEB_PREFIX}/include
  ${HS_WEB_PREFIX}/include/SDL2 ${HS_WEB_HOSTINC})
foreach(t ${HS_ENGINE_LAYER_TARGETS})
  target_compile_definitions(${t} PRIVATE HS_VERSION="${PROJECT_VERSION}")
endforeach()

file(GLOB_RECURSE HS_GAME_SOURCES CONFIGURE_DEPENDS game/*.cpp)
add_library(hs_game STATIC ${HS_GAME_SOURCES})
target_link_libraries(hs_game PUBLIC hs_engine)

# What the page loads: the content, the letter fonts cut down to the scripts
# the languages write (the display face, Comfortaa, with DejaVu behind it),
# and the colour-emoji font cut down to the emoji the texts use (the whole
# font is 11 MB; the pictures themselves are the SVGs under content/art).
set(HS_WEB_PACK "${CMAKE_BINARY_DIR}/pack")
file(GLOB_RECURSE HS_CONTENT_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
find_file(HS_TEXT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_BOLD_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_DISPLAY_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto NO_CMAKE_FIND_ROOT_PATH)
if(NOT HS_TEXT_FONT OR NOT HS_BOLD_FONT OR NOT HS_DISPLAY_FONT OR NOT HS_EMOJI_FONT)
  message(FATAL_ERROR "the fonts are missing: apt-get install fonts-dejavu-core fonts-comfortaa fonts-noto-color-emoji")
endif()
set(HS_WEB_FONTS ${HS_WEB_PACK}/content/fonts)
set(HS_FONT_CUT /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-text-font.py)
add_custom_command(
  OUTPUT ${HS_WEB_PACK}/.stamp
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${HS_WEB_PACK}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HS_WEB_PACK}/content/fonts
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/content ${HS_WEB_PACK}/content
  COMMAND ${HS_FONT_CUT} ${HS_TEXT_FONT} ${HS_WEB_FONTS}/DejaVuSans.ttf ${CMAKE_SOURCE_DIR}/content
  COMMAND ${HS_FONT_CUT} ${HS_BOLD_FONT} ${HS_WEB_FONTS}/DejaVuSans-Bold.ttf ${CMAKE_SOURCE_DIR}/content
  COMMAND ${HS_FONT_CUT} ${HS_DISPLAY_FONT} ${HS_WEB_FONTS}/Comfortaa-Bold.ttf ${CMAKE_SOURCE_DIR}/content
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-emoji-font.py ${HS_EMOJI_FONT}
          ${HS_WEB_PACK}/content/fonts/NotoColorEmoji.ttf ${CMAKE_SOURCE_DIR}/content
          ${CMAKE_SOURCE_DIR}/game
  COMMAND ${CMAKE_COMMAND} -E touch ${HS_WEB_PACK}/.stamp
  DEPENDS ${HS_CONTENT_FILES} ${HS_GAME_SOURCES} ${CMAKE_SOURCE_DIR}/scripts/web-emoji-font.py
          ${CMAKE_SOURCE_DIR}/scripts/web-text-font.py
  COMMENT "Packing the content for the page")
add_custom_target(hs_web_pack DEPENDS ${HS_WEB_PACK}/.stamp)

set(HS_WEB_DIR ${CMAKE_SOURCE_DIR}/engine/platform/web)
add_executable(index app/main.cpp app/CommandLine.cpp app/Startup.cpp app/ContentCheck.cpp
  app/MainLoopWeb.cpp)
add_dependencies(index hs_web_pack)
set_target_properties(index PROPERTIES SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}
  LINK_DEPENDS "${HS_WEB_DIR}/shell.html;${HS_WEB_DIR}/pre.js;${HS_WEB_DIR}/library.js;${HS_WEB_PACK}/.stamp")
target_link_libraries(index PRIVATE hs_game ${HS_WEB_LIBS})
target_link_options(index PRIVATE
  -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB
  -sFETCH=1 -lidbfs.js -sMINIFY_HTML=0
  --shell-file ${HS_WEB_DIR}/shell.html --pre-js ${HS_WEB_DIR}/pre.js
  --js-library ${HS_WEB_DIR}/library.js
  --preload-file ${HS_WEB_PACK}/content@/content)

# The CJK fonts, cut down to the characters the texts draw with them.
include(${CMAKE_SOURCE_DIR}/cmake/WebFont.cmake)

# Served compressed: the test server (and any static host) sends these. Then
# what makes the page installable and playable offline: its manifest and
# icons, and the service worker that keeps exactly this build's files.
set(HS_WEB_APP_DIR ${HS_WEB_DIR}/app)
set(HS_WEB_APP_FILES manifest.webmanifest icon.svg icon-192.png icon-512.png)
set(HS_WEB_KEPT index.html index.js index.wasm index.data ${HS_WEB_APP_FILES})
foreach(f sw.js ${HS_WEB_APP_FILES})
  set_property(TARGET index APPEND PROPERTY LINK_DEPENDS ${HS_WEB_APP_DIR}/${f})
endforeach()
add_custom_command(TARGET index POST_BUILD
  COMMAND gzip -9 -k -f ${CMAKE_BINARY_DIR}/index.wasm ${CMAKE_BINARY_DIR}/index.data
          ${CMAKE_BINARY_DIR}/index.js
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HS_WEB_APP_FILES} ${CMAKE_BINARY_DIR}
  COMMAND /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-sw.py ${CMAKE_BINARY_DIR}
          ${HS_WEB_APP_DIR}/sw.js ${HS_WEB_KEPT}
  WORKING_DIRECTORY ${HS_WEB_APP_DIR}
  VERBATIM)

# web-test's page for HttpRequest on the browser's fetch.
if(HS_TESTS)
  add_executable(fetch-test tests/web/HttpFetchPage.cpp)
  set_target_properties(fetch-test PROPERTIES SUFFIX ".html"
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
  target_link_libraries(fetch-test PRIVATE hs_engine)
  target_link_options(fetch-test PRIVATE -sENVIRONMENT=web -sFETCH=1 -sMINIFY_HTML=0
    "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]" --shell-file ${HS_WEB_DIR}/shell.html)
endif()
