// The native entry hook: the host calls it once, with its Java native
// interface environment, when it has loaded the library; the desktop main
// passes nullptr. It writes one debug line under the tag "main" and creates
// the one GameApp, which is never deleted; get it back with
// engine::Application::getInstance().
//
// The game does not speak JNI itself: the JNI layer passes a maker for its
// bridge along with the environment, and TradeHelper then talks to the Java
// host through it. Without an environment the desktop bridge stays.
#pragma once

#include "app/HostBridge.h"

#include <memory>

// The game only passes the environment on. Where the JNI header is not on
// the include path, the name is declared as the desktop JDKs' jni.h has it;
// with the header (the JNI layer, or an Android build, whose headers call
// the struct _JNIEnv) the header's own declaration is the one.
#if __has_include(<jni.h>)
#include <jni.h>
#else
struct JNIEnv_;
using JNIEnv = JNIEnv_;
#endif

using HostBridgeMaker = std::unique_ptr<HostBridge> (*)(JNIEnv* env);

void tessellonEntryHook(JNIEnv* env, HostBridgeMaker makeJavaBridge = nullptr);
