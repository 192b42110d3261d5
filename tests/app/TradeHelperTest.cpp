// The host calls: each one reaches the Journal as the driver shows it and
// then the installed bridge, with its arguments in order; with no bridge
// installed the desktop one answers.
#include "app/TradeHelper.h"

#include "app/DesktopHostBridge.h"
#include "support/JournalCapture.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Turns each host call into one line of text, the method name first and its arguments after it, so
// a test can compare a whole call with a single string.
class RecordingBridge : public HostBridge {
public:
    explicit RecordingBridge(std::vector<std::string>& calls) : calls_(calls) {}
    void showAdmob(bool isShow) override {
        calls_.push_back(std::string("showAdmob ") + (isShow ? "true" : "false"));
    }
    void showIntertitial() override { calls_.push_back("showIntertitial"); }
    void showLeaderboards() override { calls_.push_back("showLeaderboards"); }
    void submitScore(int mode, int score) override {
        calls_.push_back("submitScore " + std::to_string(mode) + " " + std::to_string(score));
    }

private:
    // A reference to the fixture's vector, not a copy: the bridge itself is handed over to
    // TradeHelper, so the test reads the calls from its own vector. That vector has to outlive the
    // bridge.
    std::vector<std::string>& calls_;
};

class TradeHelperTest : public ::testing::Test {
protected:
    void SetUp() override { TradeHelper::setBridge(std::make_unique<RecordingBridge>(calls)); }
    // Uninstalls the recorder while `calls` still exists. The bridge is shared by the whole
    // process, so left in place it would write through a dangling reference on the next host call.
    void TearDown() override { TradeHelper::setBridge(nullptr); }

    std::vector<std::string> calls;
    testsupport::JournalCapture journal;
};

TEST_F(TradeHelperTest, EveryCallIsJournalledThenForwardedWithItsArguments) {
    struct Case {
        std::function<void()> call;
        json entry;
        std::string received;
    };
    const Case cases[] = {
        {[] { TradeHelper::showAdmob(true); },
         {{"type", "host"}, {"method", "showAdmob"}, {"args", {true}}},
         "showAdmob true"},
        {[] { TradeHelper::showAdmob(false); },
         {{"type", "host"}, {"method", "showAdmob"}, {"args", {false}}},
         "showAdmob false"},
        {[] { TradeHelper::showIntertitial(); },
         {{"type", "host"}, {"method", "showIntertitial"}, {"args", json::array()}},
         "showIntertitial"},
        {[] { TradeHelper::showLeaderboards(); },
         {{"type", "host"}, {"method", "showLeaderboards"}, {"args", json::array()}},
         "showLeaderboards"},
        {[] { TradeHelper::submitScore(6, 2147483647); },
         {{"type", "host"}, {"method", "submitScore"}, {"args", {6, 2147483647}}},
         "submitScore 6 2147483647"},
        {[] { TradeHelper::submitScore(0, -5); },
         {{"type", "host"}, {"method", "submitScore"}, {"args", {0, -5}}},
         "submitScore 0 -5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.received);
        // Both logs have to start empty in each round: this clears the bridge's, and take() must
        // hand over an entry only once for the size of 1 below to hold.
        calls.clear();
        c.call();
        auto host = journal.take({"host"});
        // Stops here on a wrong count, because host[0] is read next.
        ASSERT_EQ(host.size(), 1u);
        EXPECT_EQ(host[0], c.entry);
        EXPECT_EQ(calls, std::vector<std::string>{c.received});
    }
}

TEST_F(TradeHelperTest, WithoutAnInstalledBridgeTheDesktopOneAnswers) {
    TradeHelper::setBridge(nullptr);
    EXPECT_NE(dynamic_cast<DesktopHostBridge*>(&TradeHelper::getBridge()), nullptr);
    TradeHelper::showIntertitial();
    // `calls` still belongs to the recorder that SetUp installed, so an empty vector shows the
    // replaced bridge was not reached. The Journal entry is expected all the same, as it does not
    // depend on which bridge answers.
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(journal.take({"host"}).size(), 1u);
}

} // namespace
