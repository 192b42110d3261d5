# The browser's build: the same libraries as the desktop's, linked with the
# web platform (platform/web) into tessellon.js, tessellon.wasm and
# tessellon.data, which hold the program and its assets; then the page around
# them. The whole site lands in ${CMAKE_BINARY_DIR}/site, ready for any static
# server, at any path.
#
# The assets are the desktop build's own: its generators run on the build
# machine, so the web build packs the tree a desktop build made
# (TESSELLON_WEB_ASSETS; scripts/web builds it with the play preset first).
set(TESSELLON_WEB_ASSETS "${CMAKE_SOURCE_DIR}/build/play/assets" CACHE PATH
    "The generated asset tree the page packs (a desktop build's assets folder)")
set(TESSELLON_WEB_OVERLAY "${CMAKE_SOURCE_DIR}/build/play/web-assets" CACHE PATH
    "The web page's own copies of the largest assets, packed over TESSELLON_WEB_ASSETS")
set(TESSELLON_WEB_ICONS "${CMAKE_SOURCE_DIR}/build/play/icons" CACHE PATH
    "The generated desktop icons the page and its manifest use")
foreach(stamp .tessellon_art.stamp .tessellon_sound.stamp .tessellon_fx.stamp)
    if(NOT EXISTS ${TESSELLON_WEB_ASSETS}/${stamp})
        message(FATAL_ERROR "No generated assets in ${TESSELLON_WEB_ASSETS}: build them first "
                            "(cmake --preset play && cmake --build --preset play --target "
                            "tessellon_assets), or let sh scripts/web do it")
    endif()
endforeach()

set(TESSELLON_SITE ${CMAKE_BINARY_DIR}/site)

# The game font cut down to the characters a Latin text can hold: the game
# writes nothing else, and the whole font was a tenth of the download. The
# glyphs kept are the font's own, hinting and kerning included, so the text
# comes out as on the desktop.
find_program(PYFTSUBSET pyftsubset REQUIRED)
set(web_font ${CMAKE_BINARY_DIR}/web-font/fonts_game.ttf)
add_custom_command(
    OUTPUT ${web_font}
    COMMAND ${PYFTSUBSET} ${TESSELLON_WEB_ASSETS}/fonts/fonts_game.ttf
            "--unicodes=U+0020-007E,U+00A0-00FF,U+2013-2014,U+2018-201D,U+2026,U+2212"
            --output-file=${web_font}
    DEPENDS ${TESSELLON_WEB_ASSETS}/.tessellon_art.stamp
    COMMENT "Cutting the game font down for the page"
    VERBATIM)
add_custom_target(tessellon_web_font DEPENDS ${web_font})

# The generated tree in three packs: what every page loads, and the pictures
# at each of their two sizes, of which a page loads one (web/page.js picks by
# the scale the game will draw at, as the engine does).
# The double-size pictures take a palette where it shows no difference
# (pngquant; the 2x pack to less than half), then every pack's PNGs are
# recompressed losslessly (optipng).
find_program(PNGQUANT pngquant REQUIRED)
find_program(OPTIPNG optipng REQUIRED)
set(web_packs ${CMAKE_BINARY_DIR}/web-packs)
add_custom_command(
    OUTPUT ${web_packs}/stamp
    COMMAND ${CMAKE_COMMAND} -DASSETS=${TESSELLON_WEB_ASSETS} -DOUT=${web_packs}
            -DSKIP=raw/music_game.mp3,fonts/fonts_game.ttf -DOPTIPNG=${OPTIPNG}
            -DPNGQUANT=${PNGQUANT}
            -P ${CMAKE_SOURCE_DIR}/cmake/WebPacks.cmake
    DEPENDS ${TESSELLON_WEB_ASSETS}/.tessellon_art.stamp ${TESSELLON_WEB_ASSETS}/.tessellon_sound.stamp
            ${TESSELLON_WEB_ASSETS}/.tessellon_fx.stamp ${CMAKE_SOURCE_DIR}/cmake/WebPacks.cmake
    COMMENT "Sorting the assets into the page's packs"
    VERBATIM)
set(density_outputs)
foreach(density 1x 2x)
    set(pack ${TESSELLON_SITE}/tessellon-${density})
    add_custom_command(
        OUTPUT ${pack}.data ${pack}.js
        COMMAND ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs
                python3 ${EMSCRIPTEN_ROOT_PATH}/tools/file_packager.py ${pack}.data
                --preload ${web_packs}/${density}@/assets/built --js-output=${pack}.js
        DEPENDS ${web_packs}/stamp
        WORKING_DIRECTORY ${TESSELLON_SITE}
        COMMENT "Packing the pictures at ${density}"
        VERBATIM)
    list(APPEND density_outputs ${pack}.data)
endforeach()
add_custom_target(tessellon_web_packs DEPENDS ${web_packs}/stamp ${density_outputs})

# What emscripten's C library lacks, for every target that links the engine.
file(GLOB WEB_LIBC_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/libc/*.cpp)
target_sources(tessellon_engine PRIVATE ${WEB_LIBC_SOURCES})

# The command line's asset roots (a replay in the page runs it): the pack the
# page loads, and, for the tests under node, which see the machine's files,
# the same trees where they lie.
set(roots /assets/web /assets/built /assets/source ${TESSELLON_WEB_ASSETS}
    ${CMAKE_SOURCE_DIR}/resources)
list(JOIN roots ":" roots)
target_compile_definitions(tessellon_driver PRIVATE TESSELLON_ASSET_ROOTS="${roots}")

tessellon_sources(WEB_SOURCES platform/web)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/platform/web/libc/")
add_executable(tessellon ${WEB_SOURCES})
target_link_libraries(tessellon PRIVATE tessellon_driver PkgConfig::SDL2)
target_compile_definitions(tessellon PRIVATE TESSELLON_VERSION="${PROJECT_VERSION}")
set_target_properties(tessellon PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${TESSELLON_SITE})
target_link_options(tessellon PRIVATE
    -sALLOW_MEMORY_GROWTH=1
    -sEXIT_RUNTIME=0
    -sENVIRONMENT=web
    -sFORCE_FILESYSTEM=1
    -lidbfs.js
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','addRunDependency','removeRunDependency']"
    # SDL's audio asks for two helpers its own port would have brought in.
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/sdl_library_funcs.json"
    # The assets at /assets: the page's own smaller copies, what the
    # generators drew, then the source files (platform/web/WebPaths.h).
    "SHELL:--preload-file ${TESSELLON_WEB_OVERLAY}@/assets/web"
    "SHELL:--preload-file ${web_font}@/assets/web/fonts/fonts_game.ttf"
    "SHELL:--preload-file ${web_packs}/common@/assets/built"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/resources@/assets/source"
    )
# The asset pack is made at link time: new assets mean a new link.
set_property(TARGET tessellon APPEND PROPERTY LINK_DEPENDS ${web_packs}/stamp ${web_font})
add_dependencies(tessellon tessellon_web_font tessellon_web_packs)

# The page around the program: web/ copied in, the icons, and the service
# worker stamped with the build's hash so that a new build replaces the cache.
file(GLOB WEB_PAGE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
add_custom_command(
    OUTPUT ${TESSELLON_SITE}/sw.js
    COMMAND ${CMAKE_COMMAND} -DPAGE=${CMAKE_SOURCE_DIR}/web -DSITE=${TESSELLON_SITE}
            -DICONS=${TESSELLON_WEB_ICONS} -DVERSION=${PROJECT_VERSION}
            -P ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
    DEPENDS tessellon ${WEB_PAGE_FILES} ${CMAKE_SOURCE_DIR}/cmake/WebSite.cmake
    COMMENT "Assembling the web page"
    VERBATIM)
add_custom_target(tessellon_site ALL DEPENDS ${TESSELLON_SITE}/sw.js)

# The unit tests that need no program of their own to run (the rules and the
# engine), built for WebAssembly and run under node: the same code, another
# machine. Node reaches the real file system, so the test data is where the
# desktop tests find it.
if(TESSELLON_TESTS)
    enable_testing()
    include(GoogleTest)
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    file(GLOB_RECURSE WEB_TEST_SOURCES CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/tests/engine/*.cpp ${CMAKE_SOURCE_DIR}/tests/modes/*.cpp)
    list(FILTER WEB_TEST_SOURCES INCLUDE REGEX "/tests/(engine/|modes/common/|modes/[^/]+/rules/)")
    # A second process, a socket, a lock or a picture from the desktop's
    # renderer: the web has none of these (records are guarded by the page).
    list(FILTER WEB_TEST_SOURCES EXCLUDE REGEX
        "/(DirectoryLock|InstanceBeacon|SkeletonAndParticleScreenshot)Test\\.cpp$")
    add_executable(tessellon_web_tests ${WEB_TEST_SOURCES}
        ${CMAKE_SOURCE_DIR}/tests/support/DesignFrameSetup.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/EngineFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/JournalCapture.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/RecordingPlatform.cpp)
    target_include_directories(tessellon_web_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(tessellon_web_tests PRIVATE tessellon_driver GTest::gtest GTest::gmock
                                                      GTest::gtest_main)

    target_compile_definitions(tessellon_web_tests PRIVATE
        TESSELLON_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        TESSELLON_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    target_link_options(tessellon_web_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1
                                                    -sENVIRONMENT=node -sEXIT_RUNTIME=1)
    # Two tests kill a second process mid-write, and node runs one; one plants
    # a FIFO, which node's file system cannot make.
    gtest_discover_tests(tessellon_web_tests DISCOVERY_MODE PRE_TEST LABELS web
        TEST_FILTER "-*.TwoWritersOneKilledOverAndOverNeverShowATornFile:*.FlushedRecordsSurviveTheProcessBeingKilled:*.OnlyARegularFileOfTheDirectorysOwnerIsReplaced")
endif()
