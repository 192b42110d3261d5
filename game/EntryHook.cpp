#include "game/EntryHook.h"

#include "app/TradeHelper.h"
#include "engine/core/Log.h"
#include "game/GameApp.h"

namespace {

// Kept here as well as in Application::getInstance(), so the application
// stays reachable (and a second call stays harmless) even if some other
// Application object comes and goes in the same process.
GameApp* theApp = nullptr;

} // namespace

void tessellonEntryHook(JNIEnv* env, HostBridgeMaker makeJavaBridge) {
    engine::log(engine::LogPriority::Debug, "main", "entry hook: starting Tessellon");
    if (env && makeJavaBridge) {
        if (auto bridge = makeJavaBridge(env)) {
            TradeHelper::setBridge(std::move(bridge));
        }
    }
    if (!theApp) {
        theApp = new GameApp();
    }
}
