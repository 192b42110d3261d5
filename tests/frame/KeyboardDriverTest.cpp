// Keyboard play through the headless driver's `press`, as a player at a
// desktop sees it: a short game played with keys only arrives where the same
// game played with touches does (the menu, the block board), the board's
// keys do nothing while the pause veil is up while the panel's keys work, and
// the cursor hides at a touch and shows at a key.
#include "support/ProgramFixture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using nlohmann::json;
using testsupport::runScript;

class KeyboardDriver : public testsupport::ProgramFixture {
protected:
    // The states of the run's dumps; the run must succeed.
    static std::vector<json> states(const std::string& script, const std::string& dir) {
        auto r = runScript(script, dir);
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<json> out;
        for (const json& dump : r.ofType("dump")) {
            out.push_back(dump["state"]);
        }
        return out;
    }
    // Runs both scripts, each from fresh records, and expects the same dumps.
    static std::vector<json> sameStates(const std::string& keys, const std::string& touches) {
        testsupport::TempDir a, b;
        std::vector<json> byKeys = states(keys, a.str());
        std::vector<json> byTouches = states(touches, b.str());
        EXPECT_EQ(byKeys.size(), byTouches.size());
        for (size_t i = 0; i < std::min(byKeys.size(), byTouches.size()); ++i) {
            EXPECT_EQ(byKeys[i], byTouches[i]) << "dump " << i;
        }
        return byKeys;
    }
    static const json* keyboardIn(const json& node) {
        if (node["class"] == "KeyboardLayer") {
            return &node;
        }
        for (const json& child : node["children"]) {
            if (const json* found = keyboardIn(child)) {
                return found;
            }
        }
        return nullptr;
    }
    static const json* nodeShowing(const json& node, const std::string& image) {
        if (node.value("image", "") == image) {
            return &node;
        }
        for (const json& child : node["children"]) {
            if (const json* found = nodeShowing(child, image)) {
                return found;
            }
        }
        return nullptr;
    }
};

constexpr const char* kNoTutorial = "set istutorial bool false\n";

TEST_F(KeyboardDriver, TheMenuStartsAModeFromTheKeysAsATouchOnItsIcon) {
    // The first arrow only shows the focus, on the icon of the last mode (0).
    std::vector<json> got = sameStates(std::string(kNoTutorial) + "press Down\n"
                                                                  "press Down\n"
                                                                  "press Return\n"
                                                                  "frames 2\n"
                                                                  "dump\n",
                                       std::string(kNoTutorial) + "tap 384 860\n"
                                                                  "frames 1\n"
                                                                  "dump\n");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0]["modeGame"], 1);
}

// Three pieces: one placed after a move, one carried about and put back with
// Delete, one placed with Enter; each the drag a finger makes with its
// anchor on the cursor's cell (finger 264 pixels below the cell's centre).
TEST_F(KeyboardDriver, ABlockGameFromTheKeysArrivesWhereTheSameTouchesDo) {
    const std::string start = std::string(kNoTutorial) + "tap 384 970\nframes 1\n";
    std::vector<json> got =
        sameStates(start + "press 1\npress Up\npress Return\nframes 60\ndump\n"
                           "press 2\npress Right\npress Right\npress Delete\nframes 60\ndump\n"
                           "press 3\npress Right\npress Down\npress Down\npress Down\npress space\n"
                           "frames 60\ndump\n",
                   start + "down 204 220 7\nmove 351 410 7\nmove 351 476 7\nup 351 476 7\n"
                           "frames 60\ndump\n"
                           "down 384 220 7\nmove 351 476 7\nmove 417 476 7\nmove 483 476 7\n"
                           "move 483 -52 7\nup 483 -52 7\nframes 60\ndump\n"
                           "down 564 220 7\nmove 483 476 7\nmove 549 476 7\nmove 549 410 7\n"
                           "move 549 344 7\nmove 549 278 7\nup 549 278 7\n"
                           "frames 60\ndump\n");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_GT(got[0]["score"], 0);
    EXPECT_EQ(got[1]["score"], got[0]["score"]);
    EXPECT_GT(got[2]["score"], got[1]["score"]);
    EXPECT_EQ(got[2]["idTouch"], -1);
}

TEST_F(KeyboardDriver, TheBoardsKeysWaitWhileTheVeilIsUpAndThePanelsKeysWork) {
    auto r = runScript(std::string(kNoTutorial) + "tap 384 970\nframes 1\n"
                                                  "press Escape\nframes 30\n"
                                                  "press 1\npress Left\nframes 1\ndump\n"
                                                  "press Up\npress Return\nframes 30\ndump\n"
                                                  "press 1\nframes 1\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 3u);
    const json& paused = dumps[0]["state"];
    EXPECT_EQ(paused["pauseState"], "paused");
    EXPECT_EQ(paused["idTouch"], -1);
    EXPECT_EQ(paused["arrItemTouch"][0]["position"], json({204.0, 220.0}));
    const json* keys = keyboardIn(dumps[0]["tree"]);
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ((*keys)["focus"], "panel");
    EXPECT_EQ((*keys)["cell"], json({4, 4}));

    // Continue has the focus (Up stays on it, the topmost button).
    EXPECT_EQ(dumps[1]["state"]["pauseState"], "playing");
    EXPECT_EQ(dumps[2]["state"]["idTouch"], 5002);
    EXPECT_EQ(dumps[2]["state"]["indexTouch"], 0);
}

TEST_F(KeyboardDriver, ATouchHidesTheCursorAndAKeyShowsItAgain) {
    auto r = runScript(std::string(kNoTutorial) + "tap 384 970\nframes 1\n"
                                                  "dump\n"
                                                  "press Left\ndump\n"
                                                  "tap 10 10\ndump\n"
                                                  "press Left\npress Left\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 4u);
    const bool shown[] = {false, true, false, true};
    for (size_t i = 0; i < dumps.size(); ++i) {
        SCOPED_TRACE(i);
        const json* keys = keyboardIn(dumps[i]["tree"]);
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ((*keys)["cursorShown"], shown[i]);
        const json* mark = nodeShowing(dumps[i]["tree"], "pause/focus_cell.png");
        EXPECT_EQ(mark && (*mark)["visible"] == true, shown[i]);
    }
    // Each arrow that brought it back did not move it: one step in all.
    EXPECT_EQ((*keyboardIn(dumps[3]["tree"]))["cell"], json({3, 4}));
}

TEST_F(KeyboardDriver, PressTakesSdlKeyNamesAndTheBackKeysAreTheBackKey) {
    auto bad = runScript("press\n", dataDir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 1: press takes a KEY"), std::string::npos) << bad.err;
    bad = runScript("press Down\npress NoSuchKey\n", dataDir);
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("line 2: press needs a key SDL knows by name, got 'NoSuchKey'"),
              std::string::npos)
        << bad.err;

    // Escape on the menu quits, as the back key does; a key the game does
    // not hear does nothing.
    auto r = runScript("press F5\npress Keypad Enter\npress Escape\ndump\n", dataDir);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.ofType("dump").empty());
}

} // namespace
