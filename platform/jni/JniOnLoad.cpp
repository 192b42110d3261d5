// The way into the shared library for a Java host: System.loadLibrary runs
// JNI_OnLoad, which hands the environment to the game's entry hook together
// with the maker of the JNI bridge, so the host calls go to the host class.
#include "game/EntryHook.h"
#include "platform/jni/JniHostBridge.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    void* env = nullptr;
    if (vm->GetEnv(&env, JNI_VERSION_1_6) != JNI_OK) {
        return JNI_ERR;
    }
    tessellonEntryHook(static_cast<JNIEnv*>(env), &JniHostBridge::create);
    return JNI_VERSION_1_6;
}
