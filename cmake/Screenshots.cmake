# `cmake --build --preset release --target screenshots` remakes the README's
# pictures: each docs/screenshots/*.txt is a driver script, run headless on a
# fresh store, that writes the PNG of the same name beside it (rules*.txt
# with --tips).
file(GLOB SCREENSHOT_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/screenshots/*.txt)
set(shots)
foreach(script ${SCREENSHOT_SCRIPTS})
    get_filename_component(name ${script} NAME_WE)
    set(store ${CMAKE_BINARY_DIR}/screenshots/${name})
    # The rules cards' pictures need the cards, which a script runs without.
    set(tips)
    if(name MATCHES "^rules")
        set(tips --tips)
    endif()
    list(APPEND shots COMMAND ${CMAKE_COMMAND} -E rm -rf ${store}
         COMMAND $<TARGET_FILE:tessellon> --script ${script} --data-dir ${store} --out ${store}.json
                 ${tips})
endforeach()
add_custom_target(screenshots ${shots}
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/docs/screenshots
    DEPENDS tessellon
    COMMENT "Driving the game for the README's screenshots"
    VERBATIM)
