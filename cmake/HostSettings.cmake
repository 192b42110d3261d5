# Build settings for the host the game runs under: the two pages the menu
# and the pause overlay open, and the Java class the JNI bridge calls. Both
# pages are the project's home page unless a build (a phone's, with its
# store) names others; the store's "storeUrl" and "developerUrl" override
# them at run time (frame/StoreLinks).
set(TESSELLON_HOME_URL "https://tessellon.org"
    CACHE STRING "The project's home page (the AppStream metadata's homepage)")
set(TESSELLON_STORE_URL "${TESSELLON_HOME_URL}"
    CACHE STRING "The game's own page, opened by the rate buttons")
set(TESSELLON_DEVELOPER_URL "${TESSELLON_HOME_URL}"
    CACHE STRING "The maker's page of more games, opened by the download buttons")
set(TESSELLON_HOST_CLASS "org.tessellon.HostActivity"
    CACHE STRING "Qualified name of the Java host class whose static methods the JNI bridge calls")

foreach(setting TESSELLON_HOME_URL TESSELLON_STORE_URL TESSELLON_DEVELOPER_URL
        TESSELLON_HOST_CLASS)
    # They end up in C++ string literals.
    if("${${setting}}" MATCHES "[\"\\\\\n]")
        message(FATAL_ERROR "${setting} may not hold quotes, backslashes or line breaks")
    endif()
endforeach()

# frame/StoreLinks opens the two pages; cmake/Jni.cmake gives the JNI bridge
# its class.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/frame/StoreLinks.cpp PROPERTIES
    COMPILE_DEFINITIONS "TESSELLON_STORE_URL=\"${TESSELLON_STORE_URL}\";TESSELLON_DEVELOPER_URL=\"${TESSELLON_DEVELOPER_URL}\"")
