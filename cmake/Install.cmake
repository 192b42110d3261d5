# `cmake --install build/<dir> [--prefix PREFIX]` (PREFIX defaults to
# /usr/local) puts the game where a desktop finds it:
#   bin/tessellon                                  the program
#   share/tessellon/                               its assets (the asset pack,
#                                                  if one was built in, as pack/)
#   share/applications/org.tessellon.Tessellon.desktop
#   share/icons/hicolor/<n>x<n>/apps/org.tessellon.Tessellon.png
#   share/metainfo/org.tessellon.Tessellon.metainfo.xml
#   share/man/man6/tessellon.6
# The installed program finds share/tessellon from its own place, so the
# tree can go under any prefix and the build tree can go away.
include(GNUInstallDirs)

set(TESSELLON_APP_ID org.tessellon.Tessellon)
set(TESSELLON_SCREENSHOT_URL "https://tessellon.org/screenshots"
    CACHE STRING "Where the README's screenshots (docs/screenshots/) are published, for the AppStream metadata")
set(TESSELLON_RELEASE_DATE 2026-12-24)
# Both URLs go into XML.
foreach(url TESSELLON_HOME_URL TESSELLON_SCREENSHOT_URL)
    string(REPLACE "&" "&amp;" xml "${${url}}")
    string(REPLACE "<" "&lt;" xml "${xml}")
    string(REPLACE ">" "&gt;" xml "${xml}")
    set(${url}_XML "${xml}")
endforeach()

# The desktop files count the modes: the rows of the table of modes on the menu.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/app/ModeTable.h)
file(STRINGS ${CMAKE_SOURCE_DIR}/app/ModeTable.h mode_rows REGEX "^    {\"[^\"]+\", ModeEmblem::")
list(FILTER mode_rows EXCLUDE REGEX "kOffMenu")
list(LENGTH mode_rows mode_count)
set(count_words One Two Three Four Five Six Seven Eight Nine Ten Eleven Twelve)
if(mode_count GREATER 0 AND mode_count LESS_EQUAL 12)
    math(EXPR word_index "${mode_count} - 1")
    list(GET count_words ${word_index} TESSELLON_MODE_COUNT_WORD)
else()
    message(FATAL_ERROR "app/ModeTable.h: ${mode_count} modes found; the desktop files count one to twelve")
endif()

set(TESSELLON_METAINFO ${CMAKE_BINARY_DIR}/desktop/${TESSELLON_APP_ID}.metainfo.xml)
configure_file(${CMAKE_SOURCE_DIR}/desktop/${TESSELLON_APP_ID}.metainfo.xml.in
               ${TESSELLON_METAINFO} @ONLY)
set(TESSELLON_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/desktop/${TESSELLON_APP_ID}.desktop)
configure_file(${CMAKE_SOURCE_DIR}/desktop/${TESSELLON_APP_ID}.desktop.in
               ${TESSELLON_DESKTOP_ENTRY} @ONLY)

install(TARGETS tessellon RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(datadir ${CMAKE_INSTALL_DATADIR}/tessellon)
install(DIRECTORY ${TESSELLON_GENERATED_ASSETS}/ DESTINATION ${datadir}
        PATTERN ".tessellon_*.stamp" EXCLUDE)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/ DESTINATION ${datadir})
if(TESSELLON_ASSET_PACK)
    install(DIRECTORY ${TESSELLON_ASSET_PACK}/ DESTINATION ${datadir}/pack)
endif()

install(FILES ${TESSELLON_DESKTOP_ENTRY}
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${TESSELLON_DESKTOP_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${TESSELLON_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TESSELLON_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
