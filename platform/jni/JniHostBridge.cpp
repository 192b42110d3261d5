#include "platform/jni/JniHostBridge.h"

#include <algorithm>

// From the build settings (cmake/HostSettings.cmake).
#ifndef TESSELLON_HOST_CLASS
#error "the build defines TESSELLON_HOST_CLASS"
#endif

namespace {

// JNI_VERSION_1_6 is the newest every JVM we meet (Android's included) knows.
constexpr jint kJniVersion = JNI_VERSION_1_6;

// The current thread's environment, attaching the thread when the JVM does
// not know it yet; `attached` says whether the caller must detach it.
JNIEnv* environmentFor(JavaVM* vm, bool& attached) {
    attached = false;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, kJniVersion);
    if (status == JNI_OK) {
        return static_cast<JNIEnv*>(env);
    }
    if (status != JNI_EDETACHED) {
        return nullptr;
    }
    JNIEnv* attachedEnv = nullptr;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&attachedEnv), nullptr) != JNI_OK) {
        return nullptr;
    }
    attached = true;
    return attachedEnv;
}

} // namespace

JniHostBridge::JniHostBridge(JavaVM* vm, const std::string& hostClass)
    : vm_(vm), className_(hostClass) {
    std::replace(className_.begin(), className_.end(), '.', '/');
}

std::unique_ptr<HostBridge> JniHostBridge::create(JNIEnv* env) {
    JavaVM* vm = nullptr;
    if (!env || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        return nullptr;
    }
    return std::make_unique<JniHostBridge>(vm, defaultHostClass());
}

const char* JniHostBridge::defaultHostClass() {
    return TESSELLON_HOST_CLASS;
}

void JniHostBridge::showAdmob(bool isShow) {
    jvalue args[1];
    args[0].z = isShow ? JNI_TRUE : JNI_FALSE;
    callStatic("showAdmob", "(Z)V", args);
}

void JniHostBridge::showIntertitial() {
    callStatic("showIntertitial", "()V", nullptr);
}

void JniHostBridge::showLeaderboards() {
    callStatic("showLeaderboards", "()V", nullptr);
}

void JniHostBridge::submitScore(int mode, int score) {
    jvalue args[2];
    args[0].i = static_cast<jint>(mode);
    args[1].i = static_cast<jint>(score);
    callStatic("submitScore", "(II)V", args);
}

void JniHostBridge::callStatic(const char* method, const char* signature, const jvalue* args) {
    bool attached = false;
    JNIEnv* env = environmentFor(vm_, attached);
    if (!env) {
        return;
    }
    // A failed lookup throws (NoClassDefFoundError, NoSuchMethodError); the
    // call is then simply not made, and the host must not find the error
    // pending at its next JNI call. The same goes for whatever the host
    // method itself throws: the game has no use for it.
    jclass hostClass = env->FindClass(className_.c_str());
    if (hostClass) {
        jmethodID id = env->GetStaticMethodID(hostClass, method, signature);
        if (id) {
            env->CallStaticVoidMethodA(hostClass, id, args);
        }
    }
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
    }
    if (hostClass) {
        env->DeleteLocalRef(hostClass);
    }
    if (attached) {
        vm_->DetachCurrentThread();
    }
}
