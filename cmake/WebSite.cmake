# Assembles the web page around the program in SITE (cmake -P, from
# cmake/Web.cmake): the page's files from PAGE, the icons from ICONS, and the
# service worker with the list of files it keeps, each file's SHA-256 and a
# hash of them all, so that a new build is a new cache.
file(MAKE_DIRECTORY ${SITE}/icons)
foreach(name index.html page.js page.css manifest.webmanifest)
    file(COPY ${PAGE}/${name} DESTINATION ${SITE})
endforeach()
foreach(size 32 256 512)
    set(icon ${ICONS}/hicolor/${size}x${size}/apps/org.tessellon.Tessellon.png)
    if(NOT EXISTS ${icon})
        message(FATAL_ERROR "No ${size} px icon at ${icon}")
    endif()
    configure_file(${icon} ${SITE}/icons/icon-${size}.png COPYONLY)
endforeach()

# Every page needs these; of the picture packs it keeps the one its screen
# loads (the page names it when it registers the worker).
set(files index.html page.js page.css manifest.webmanifest tessellon.js tessellon.wasm
    tessellon.data icons/icon-32.png icons/icon-256.png icons/icon-512.png)
set(packs tessellon-1x.js tessellon-1x.data tessellon-2x.js tessellon-2x.data)
set(hashes "")
set(list "\"./\"")
set(TESSELLON_HASHES "")
foreach(name IN LISTS files packs)
    file(SHA256 ${SITE}/${name} hash)
    string(APPEND hashes "${hash} ${name}\n")
    string(APPEND TESSELLON_HASHES "\n  \"${name}\": \"${hash}\",")
endforeach()
foreach(name IN LISTS files)
    string(APPEND list ", \"${name}\"")
endforeach()
string(SHA256 build "${VERSION}\n${hashes}")
string(SUBSTRING ${build} 0 16 TESSELLON_BUILD)
set(TESSELLON_FILES "${list}")
configure_file(${PAGE}/sw.js ${SITE}/sw.js @ONLY)
file(WRITE ${SITE}/build.txt "${VERSION} ${TESSELLON_BUILD}\n")
