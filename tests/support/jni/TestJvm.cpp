#include "support/jni/TestJvm.h"

#include <string>
#include <vector>

#ifndef TESSELLON_JNI_TEST_CLASSES
#error "the build defines TESSELLON_JNI_TEST_CLASSES"
#endif

// The JVM keeps memory for its whole life and lets the process exit take it
// back; under the sanitizers that must not count as our leaks.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjli.so\nleak:libzip.so\n";
}
#endif

namespace testsupport {

namespace {

JavaVM* startJvm() {
    std::string classPath = std::string("-Djava.class.path=") + TESSELLON_JNI_TEST_CLASSES;
    // -Xrs: the JVM leaves the process's signals (Ctrl-C, termination) alone.
    // -Xint: no compiler threads, nothing compiled, a quick start for the
    // few calls a test makes. -Xcheck:jni: misuse of JNI is reported.
    std::vector<std::string> options = {classPath,     "-Xrs",    "-Xint",
                                        "-Xcheck:jni", "-Xmx32m", "-XX:+UseSerialGC"};
    std::vector<JavaVMOption> jvmOptions;
    for (std::string& o : options) {
        jvmOptions.push_back({o.data(), nullptr});
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(jvmOptions.size());
    args.options = jvmOptions.data();
    args.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
        return nullptr;
    }
    return vm;
}

// The text of a Java string, releasing the local reference.
std::string takeString(JNIEnv* env, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string out = chars ? chars : "";
    if (chars) {
        env->ReleaseStringUTFChars(text, chars);
    }
    env->DeleteLocalRef(text);
    return out;
}

// The pending exception's text, "" when there is none; clears it.
std::string describeAndClear(JNIEnv* env) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown) {
        return {};
    }
    env->ExceptionClear();
    jclass throwable = env->FindClass("java/lang/Throwable");
    jmethodID toString = env->GetMethodID(throwable, "toString", "()Ljava/lang/String;");
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    std::string out = "exception";
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    } else if (text) {
        out = takeString(env, text);
    }
    env->DeleteLocalRef(throwable);
    env->DeleteLocalRef(thrown);
    return out;
}

} // namespace

JavaVM* TestJvm::vm() {
    static JavaVM* const made = startJvm();
    return made;
}

JNIEnv* TestJvm::env() {
    void* env = nullptr;
    if (!vm() || vm()->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(env);
}

std::string TestJvm::callStaticString(const char* className, const char* method) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    if (!cls) {
        describeAndClear(e);
        return {};
    }
    jmethodID id = e->GetStaticMethodID(cls, method, "()Ljava/lang/String;");
    std::string out;
    if (id) {
        auto text = static_cast<jstring>(e->CallStaticObjectMethod(cls, id));
        if (describeAndClear(e).empty() && text) {
            out = takeString(e, text);
        }
    } else {
        describeAndClear(e);
    }
    e->DeleteLocalRef(cls);
    return out;
}

bool TestJvm::callStaticWithString(const char* className, const char* method,
                                   const std::string& argument, std::string& thrown) {
    JNIEnv* e = env();
    jclass cls = e->FindClass(className);
    if (!cls) {
        thrown = describeAndClear(e);
        return false;
    }
    jmethodID id = e->GetStaticMethodID(cls, method, "(Ljava/lang/String;)V");
    if (id) {
        jstring text = e->NewStringUTF(argument.c_str());
        e->CallStaticVoidMethod(cls, id, text);
        thrown = describeAndClear(e);
        e->DeleteLocalRef(text);
    } else {
        thrown = describeAndClear(e);
    }
    e->DeleteLocalRef(cls);
    return thrown.empty();
}

} // namespace testsupport
