// The rules cards through the headless driver: with --tips each mode's card
// shows before its first game, again from the pause panel's help button and
// with F1, the game waiting beneath it, and any touch or key sends it away
// without doing anything else; without --tips no card, no help button, and
// F1 does nothing.
#include "app/ModeTable.h"
#include "support/MenuIcons.h"
#include "support/ProgramFixture.h"
#include "support/ProgramSession.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;
using testsupport::ProgramSession;

// The help button on the open pause panel, in screen coordinates.
constexpr const char* kHelp = "518 60";
constexpr const char* kPanelHome = "518 180";

bool showsImage(const json& node, const std::string& image) {
    if (node.value("image", "") == image) {
        return true;
    }
    for (const json& child : node["children"]) {
        if (showsImage(child, image)) {
            return true;
        }
    }
    return false;
}

class RulesCardProgram : public testsupport::ProgramFixture {};

TEST_F(RulesCardProgram, EachCardOpensAndClosesFromEveryWayIn) {
    ProgramSession run(dataDir, {"--tips"});
    run.send("set istutorial bool false");
    // What sends the card away, taken in turn over the modes.
    const char* dismissals[] = {"tap 100 100", "press Return", "press Escape", "press 2"};
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        const std::string dismiss = dismissals[mode % 4];
        run.send(testsupport::iconTap(mode));
        run.send("frames 2");
        json first = run.query("dump")["state"];
        EXPECT_EQ(first.value("rulesCard", -1), mode) << "before the first game";
        run.send("frames 90");
        json later = run.query("dump")["state"];
        EXPECT_EQ(later, first) << "the game waits while the card shows";
        EXPECT_EQ(run.query("store rules" + std::to_string(mode))["value"], true);

        run.send(dismiss);
        run.send("frames 1");
        json played = run.query("dump")["state"];
        EXPECT_FALSE(played.contains("rulesCard")) << dismiss;
        EXPECT_EQ(played["pauseState"], "playing") << dismiss << " did nothing else";

        run.send("press F1");
        EXPECT_EQ(run.query("dump")["state"].value("rulesCard", -1), mode) << "F1";
        run.send("press P");
        run.send("frames 20");
        json afterF1 = run.query("dump")["state"];
        EXPECT_FALSE(afterF1.contains("rulesCard"));
        EXPECT_EQ(afterF1["pauseState"], "playing") << "the key that sends a card away";

        run.send("press P");
        run.send("frames 20");
        ASSERT_EQ(run.query("dump")["state"]["pauseState"], "paused");
        run.send(std::string("tap ") + kHelp);
        EXPECT_EQ(run.query("dump")["state"].value("rulesCard", -1), mode) << "help button";
        run.send(dismiss);
        run.send("frames 1");
        json back = run.query("dump")["state"];
        EXPECT_FALSE(back.contains("rulesCard"));
        EXPECT_EQ(back["pauseState"], "paused") << "back on the pause panel";

        run.send(std::string("tap ") + kPanelHome);
        run.send("frames 2");
        ASSERT_EQ(run.query("dump")["layer"], "SceneMenu");
        // The card was shown once: the mode's next game starts at once.
        run.send(testsupport::iconTap(mode));
        run.send("frames 2");
        EXPECT_FALSE(run.query("dump")["state"].contains("rulesCard")) << "second game";
        run.send("press P");
        run.send("frames 20");
        run.send(std::string("tap ") + kPanelHome);
        run.send("frames 2");
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
}

// The template mode off the menu has a card of its own, kept as seen under
// its own number, not the first mode's.
TEST_F(RulesCardProgram, AModeOffTheMenuShowsAndKeepsItsOwnCard) {
    ProgramSession run(dataDir, {"--tips"});
    const std::string lights = std::to_string(modetable::rowNamed("Lights"));
    run.send("set istutorial bool false");
    run.send("open " + lights);
    run.send("frames 2");
    json dump = run.query("dump");
    EXPECT_EQ(dump["state"].value("rulesCard", -1), modetable::rowNamed("Lights"));
    EXPECT_TRUE(showsImage(dump["tree"], "pause/rules_" + lights + ".png"));
    EXPECT_EQ(run.query("store rules" + lights)["value"], true);
    EXPECT_TRUE(run.query("store rules0")["value"].is_null());
    EXPECT_EQ(run.finish(), 0) << run.error();
}

TEST_F(RulesCardProgram, AHeadlessRunShowsNoneUnlessAsked) {
    ProgramSession run(dataDir);
    run.send("set istutorial bool false");
    for (int mode : {0, 3, 6}) {
        SCOPED_TRACE(mode);
        run.send(testsupport::iconTap(mode));
        run.send("frames 2");
        EXPECT_FALSE(run.query("dump")["state"].contains("rulesCard"));
        run.send("press F1");
        EXPECT_FALSE(run.query("dump")["state"].contains("rulesCard")) << "F1";
        run.send("press P");
        run.send("frames 20");
        json dump = run.query("dump");
        EXPECT_FALSE(showsImage(dump["tree"], "pause/pause_help.png")) << "no help button";
        EXPECT_TRUE(run.query("store rules" + std::to_string(mode))["value"].is_null());
        run.send(std::string("tap ") + kPanelHome);
        run.send("frames 2");
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
}

} // namespace
