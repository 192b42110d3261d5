// The native entry hook: the host calls it once, with its Java native
// interface environment, when it has loaded the library; the desktop main
// passes nullptr. It creates the one GameApp, which is never deleted; get it
// back with engine::Application::getInstance().
#pragma once

struct _JNIEnv;
using JNIEnv = _JNIEnv;

void tessellonEntryHook(JNIEnv* env);
