# The page's CJK fonts (included by Web.cmake once the page target `index`
# exists). The desktop finds Noto Sans CJK on the system; the page gets the
# Japanese face of each weight (it holds Hangul too) cut down to the
# characters the texts draw with it, preloaded as content/fonts/NotoSansCJK-
# Regular.ttc and -Bold.ttc, where the text drawing's font lookup finds them.
find_file(HS_CJK_REGULAR_FONT NotoSansCJK-Regular.ttc PATHS /usr/share/fonts/opentype/noto NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_CJK_BOLD_FONT NotoSansCJK-Bold.ttc PATHS /usr/share/fonts/opentype/noto NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_TEXT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
find_file(HS_BOLD_FONT DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_CMAKE_FIND_ROOT_PATH)
if(NOT HS_CJK_REGULAR_FONT OR NOT HS_CJK_BOLD_FONT OR NOT HS_TEXT_FONT OR NOT HS_BOLD_FONT)
  message(FATAL_ERROR "the CJK fonts are missing: apt-get install fonts-noto-cjk fonts-dejavu-core")
endif()

set(HS_WEB_CJK_DIR "${CMAKE_BINARY_DIR}/cjkfont")
set(HS_WEB_CJK_FONTS ${HS_WEB_CJK_DIR}/NotoSansCJK-Regular.ttc ${HS_WEB_CJK_DIR}/NotoSansCJK-Bold.ttc)
file(GLOB_RECURSE HS_WEB_CJK_TEXTS CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/content/*.csv ${CMAKE_SOURCE_DIR}/content/*.json ${CMAKE_SOURCE_DIR}/content/*.txt
  ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h)
set(HS_CJK_CUT /usr/bin/python3 ${CMAKE_SOURCE_DIR}/scripts/web-cjk-font.py)
set(HS_CJK_LETTERS --letters ${HS_TEXT_FONT} ${HS_BOLD_FONT} --)
add_custom_command(
  OUTPUT ${HS_WEB_CJK_FONTS}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HS_WEB_CJK_DIR}
  COMMAND ${HS_CJK_CUT} ${HS_CJK_REGULAR_FONT} ${HS_WEB_CJK_DIR}/NotoSansCJK-Regular.ttc
          ${HS_CJK_LETTERS} ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/game
  COMMAND ${HS_CJK_CUT} ${HS_CJK_BOLD_FONT} ${HS_WEB_CJK_DIR}/NotoSansCJK-Bold.ttc
          ${HS_CJK_LETTERS} ${CMAKE_SOURCE_DIR}/content ${CMAKE_SOURCE_DIR}/game
  DEPENDS ${HS_WEB_CJK_TEXTS} ${CMAKE_SOURCE_DIR}/scripts/web-cjk-font.py
  COMMENT "Cutting the CJK fonts for the page")
add_custom_target(hs_web_cjk_font DEPENDS ${HS_WEB_CJK_FONTS})

add_dependencies(index hs_web_cjk_font)
set_property(TARGET index APPEND PROPERTY LINK_DEPENDS ${HS_WEB_CJK_FONTS})
foreach(font ${HS_WEB_CJK_FONTS})
  get_filename_component(name ${font} NAME)
  target_link_options(index PRIVATE "SHELL:--preload-file ${font}@/content/fonts/${name}")
endforeach()
