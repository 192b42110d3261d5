# The libraries of a WebAssembly build, under the names the desktop build
# finds them by, so every target links them the same way. scripts/web-deps
# builds SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, freetype and pugixml from
# Debian's source packages into a prefix outside the tree; nlohmann-json is
# headers only and comes from the system, seen through a folder of its own so
# the rest of /usr/include never mixes with emscripten's.
set(TESSELLON_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps printed")
if(NOT TESSELLON_WEB_DEPS OR NOT EXISTS "${TESSELLON_WEB_DEPS}/stamp")
    message(FATAL_ERROR "No WebAssembly libraries at '${TESSELLON_WEB_DEPS}': build them with "
                        "sh scripts/web (or pass the prefix scripts/web-deps prints as "
                        "-DTESSELLON_WEB_DEPS=...)")
endif()

# Emscripten turns every -lSDL2 into a download of its own port, which fails
# here: the libraries go in by their full paths, in link order.
set(lib ${TESSELLON_WEB_DEPS}/lib)
add_library(PkgConfig::SDL2 INTERFACE IMPORTED)
target_include_directories(PkgConfig::SDL2 INTERFACE ${TESSELLON_WEB_DEPS}/include/SDL2)
target_link_libraries(PkgConfig::SDL2 INTERFACE ${lib}/libSDL2_mixer.a ${lib}/libSDL2_ttf.a
    ${lib}/libfreetype.a ${lib}/libSDL2_image.a ${lib}/libSDL2.a)

add_library(pugixml::pugixml INTERFACE IMPORTED)
target_include_directories(pugixml::pugixml INTERFACE ${TESSELLON_WEB_DEPS}/include)
target_link_libraries(pugixml::pugixml INTERFACE ${lib}/libpugixml.a)

set(json_headers ${CMAKE_BINARY_DIR}/system-headers)
file(MAKE_DIRECTORY ${json_headers})
file(CREATE_LINK /usr/include/nlohmann ${json_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${json_headers})
