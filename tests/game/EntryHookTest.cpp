// The native entry hook: one debug line under "main", then the one GameApp;
// with a Java environment the host calls go to the bridge made from it.
#include "game/EntryHook.h"

#include "app/DesktopHostBridge.h"
#include "app/TradeHelper.h"
#include "game/GameApp.h"
#include "support/JournalCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

TEST(EntryHook, LogsOneDebugLineAndCreatesTheOneApplication) {
    testsupport::JournalCapture journal;
    tessellonEntryHook(nullptr);
    auto* app = dynamic_cast<GameApp*>(engine::Application::getInstance());
    ASSERT_NE(app, nullptr);

    auto logs = journal.take({"log"});
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["priority"], 3);
    EXPECT_EQ(logs[0]["tag"], "main");

    // A host that loads the library twice still gets the same application.
    tessellonEntryHook(nullptr);
    EXPECT_EQ(engine::Application::getInstance(), app);
}

class MarkerBridge : public HostBridge {
public:
    void showAdmob(bool) override {}
    void showIntertitial() override {}
    void showLeaderboards() override {}
    void submitScore(int, int) override {}
};

JNIEnv* madeFrom = nullptr;

std::unique_ptr<HostBridge> makeMarker(JNIEnv* env) {
    madeFrom = env;
    return std::make_unique<MarkerBridge>();
}

TEST(EntryHook, OnlyAJavaEnvironmentSwitchesTheHostCallsToTheJavaBridge) {
    TradeHelper::setBridge(nullptr);
    tessellonEntryHook(nullptr, &makeMarker);
    EXPECT_EQ(madeFrom, nullptr);
    EXPECT_NE(dynamic_cast<DesktopHostBridge*>(&TradeHelper::getBridge()), nullptr);

    // The game never looks inside the environment; any address stands in.
    int environment = 0;
    auto* env = reinterpret_cast<JNIEnv*>(&environment);
    tessellonEntryHook(env, &makeMarker);
    EXPECT_EQ(madeFrom, env);
    EXPECT_NE(dynamic_cast<MarkerBridge*>(&TradeHelper::getBridge()), nullptr);
    TradeHelper::setBridge(nullptr);
}

} // namespace
