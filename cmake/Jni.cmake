# The bridge to a Java host, built only when CMake finds a JDK (its JNI
# headers and libjvm, and javac for the test host classes):
#   tessellon_jni      the JniHostBridge, for any program that has a JVM
#   tessellon_android  the shared library a Java host loads; its JNI_OnLoad
#                      calls the game's entry hook
# Without a JDK neither is built, nor are the tests in tests/jni/.
include(${CMAKE_CURRENT_LIST_DIR}/HostSettings.cmake)

find_package(JNI)
find_package(Java COMPONENTS Development)
if(JNI_FOUND AND JAVA_JVM_LIBRARY AND Java_JAVAC_EXECUTABLE)
    set(TESSELLON_HAVE_JNI ON)
    message(STATUS "JDK found: building the JNI bridge and its tests")
else()
    set(TESSELLON_HAVE_JNI OFF)
    message(STATUS "No JDK: the JNI bridge and its tests are not built")
endif()

if(TESSELLON_HAVE_JNI)
    # The game goes into a shared library, so its code must be relocatable.
    foreach(layer IN ITEMS tessellon_engine ${TESSELLON_GAME_LAYERS})
        get_target_property(type ${layer} TYPE)
        if(NOT type STREQUAL "INTERFACE_LIBRARY")
            set_property(TARGET ${layer} PROPERTY POSITION_INDEPENDENT_CODE ON)
        endif()
    endforeach()

    add_library(tessellon_jni STATIC ${CMAKE_CURRENT_SOURCE_DIR}/platform/jni/JniHostBridge.cpp)
    set_property(TARGET tessellon_jni PROPERTY POSITION_INDEPENDENT_CODE ON)
    target_include_directories(tessellon_jni PUBLIC ${JNI_INCLUDE_DIRS})
    target_link_libraries(tessellon_jni PUBLIC tessellon_game)
    target_compile_definitions(tessellon_jni PRIVATE TESSELLON_HOST_CLASS="${TESSELLON_HOST_CLASS}")

    add_library(tessellon_android SHARED ${CMAKE_CURRENT_SOURCE_DIR}/platform/jni/JniOnLoad.cpp)
    target_link_libraries(tessellon_android PRIVATE tessellon_jni)
    # Only JNI_OnLoad is the library's face; the game and engine inside stay
    # private, so they never bind to another copy in the loading process.
    # Every symbol must resolve now rather than when the JVM loads it.
    target_link_options(tessellon_android PRIVATE -Wl,--exclude-libs,ALL -Wl,--no-undefined)
endif()

# Called by tests/CMakeLists.txt for the test program: with a JDK, adds the
# JNI tests, the Java classes they put on the test JVM's class path
# (compiled by javac at build time), libjvm and the shared library.
function(tessellon_add_jni_tests target)
    if(NOT TESSELLON_HAVE_JNI)
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/*.cpp
         ${CMAKE_SOURCE_DIR}/tests/support/jni/*.cpp)
    file(GLOB_RECURSE java CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/jni/java/*.java)
    set(classes ${CMAKE_CURRENT_BINARY_DIR}/jni-classes)
    # Class files older than any JVM we link, should javac come from a newer JDK.
    add_custom_command(
        OUTPUT ${classes}/compiled.stamp
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${classes}
        COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -Xlint:all,-options -Werror
                -d ${classes} ${java}
        COMMAND ${CMAKE_COMMAND} -E touch ${classes}/compiled.stamp
        DEPENDS ${java}
        COMMENT "Compiling the Java host classes of the JNI tests"
        VERBATIM)
    add_custom_target(tessellon_jni_test_classes DEPENDS ${classes}/compiled.stamp)

    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE tessellon_jni ${JAVA_JVM_LIBRARY})
    target_compile_definitions(${target} PRIVATE
        TESSELLON_JNI_TEST_CLASSES="${classes}"
        TESSELLON_ANDROID_LIBRARY="$<TARGET_FILE:tessellon_android>")
    add_dependencies(${target} tessellon_jni_test_classes tessellon_android)
endfunction()
