# Build settings for the host the game runs under: the two store pages the
# menu and the pause overlay open, and the Java class the JNI bridge calls.
# Nothing reads them at run time.
set(TESSELLON_STORE_URL "https://play.google.com/store/apps/details?id=org.tessellon.game"
    CACHE STRING "The game's own store page, opened by the rate buttons")
set(TESSELLON_DEVELOPER_URL "https://play.google.com/store/apps/developer?id=Tessellon"
    CACHE STRING "The maker's developer page in the store, opened by the download buttons")
set(TESSELLON_HOST_CLASS "org.tessellon.HostActivity"
    CACHE STRING "Qualified name of the Java host class whose static methods the JNI bridge calls")

foreach(setting TESSELLON_STORE_URL TESSELLON_DEVELOPER_URL TESSELLON_HOST_CLASS)
    # They end up in C++ string literals.
    if("${${setting}}" MATCHES "[\"\\\\\n]")
        message(FATAL_ERROR "${setting} may not hold quotes, backslashes or line breaks")
    endif()
endforeach()

# frame/StoreLinks opens the two pages; cmake/Jni.cmake gives the JNI bridge
# its class.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/frame/StoreLinks.cpp PROPERTIES
    COMPILE_DEFINITIONS "TESSELLON_STORE_URL=\"${TESSELLON_STORE_URL}\";TESSELLON_DEVELOPER_URL=\"${TESSELLON_DEVELOPER_URL}\"")
