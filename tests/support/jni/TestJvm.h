// The one Java virtual machine of a test process, made on first use with
// the test host classes (tests/jni/java/) on its class path. A process can
// create a JVM only once, so it is never destroyed; every JNI test shares
// it, on the thread that first asked for it (the test thread).
#pragma once

#include <jni.h>
#include <string>

namespace testsupport {

class TestJvm {
public:
    TestJvm() = delete;

    // Null (with a failure reported by the caller) if the JVM cannot start.
    static JavaVM* vm();
    // The calling thread's environment; the thread must be attached.
    static JNIEnv* env();

    // Calls a static String() method of `className` (slashed) and returns
    // the text; "" after clearing any exception.
    static std::string callStaticString(const char* className, const char* method);
    // Calls a static void(String) method; false if it threw (the exception
    // is cleared and its text put in `thrown`).
    static bool callStaticWithString(const char* className, const char* method,
                                     const std::string& argument, std::string& thrown);
};

} // namespace testsupport
