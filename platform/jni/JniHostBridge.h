// The bridge to a Java host: each call runs one static void method of the
// host class through JNI ("showAdmob" (Z)V, "showIntertitial" ()V,
// "showLeaderboards" ()V, "submitScore" (II)V). The class and the method are
// looked up at every call, so a host that lacks one makes that call a no-op,
// and no Java exception is left pending afterwards. A thread the JVM does
// not know is attached for the call and detached again.
#pragma once

#include "app/HostBridge.h"

#include <jni.h>
#include <memory>
#include <string>

class JniHostBridge : public HostBridge {
public:
    // `hostClass` is a qualified Java name, dotted ("org.tessellon.HostActivity")
    // or in JNI's slashed form.
    JniHostBridge(JavaVM* vm, const std::string& hostClass);

    // The bridge to the host class named by the build, for the entry hook.
    static std::unique_ptr<HostBridge> create(JNIEnv* env);
    // The host class the build names, dotted.
    static const char* defaultHostClass();

    void showAdmob(bool isShow) override;
    void showIntertitial() override;
    void showLeaderboards() override;
    void submitScore(int mode, int score) override;

    // The class as JNI's FindClass takes it: "org/tessellon/HostActivity".
    const std::string& getClassName() const { return className_; }

private:
    void callStatic(const char* method, const char* signature, const jvalue* args);

    JavaVM* vm_;
    std::string className_;
};
