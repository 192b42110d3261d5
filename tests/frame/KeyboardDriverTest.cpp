// Keyboard play through the headless driver's `press`, as a player at a
// desktop sees it: a short game played with keys only arrives where the same
// game played with touches does (the menu, the block board), the board's
// keys do nothing while the pause veil is up while the panel's keys work, and
// the cursor hides at a touch and shows at a key.
#include "app/ModeTable.h"
#include "support/MenuIcons.h"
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
                                       std::string(kNoTutorial) + testsupport::iconTap(1) +
                                           "\n"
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
                           "up 483 -52 7\nframes 60\ndump\n"
                           "down 564 220 7\nmove 483 476 7\nmove 549 476 7\nmove 549 410 7\n"
                           "move 549 344 7\nmove 549 278 7\nup 549 278 7\n"
                           "frames 60\ndump\n");
    ASSERT_EQ(got.size(), 3u);
    EXPECT_GT(got[0]["score"], 0);
    EXPECT_EQ(got[1]["score"], got[0]["score"]);
    EXPECT_GT(got[2]["score"], got[1]["score"]);
    EXPECT_EQ(got[2]["idTouch"], -1);
}

// The other modes, each from its icon: a few keys, and the touches they
// stand for (at the cells' centres, from the board's middle for gestures).
TEST_F(KeyboardDriver, EveryModeFromTheKeysArrivesWhereTheSameTouchesDo) {
    struct Case {
        const char* mode;
        std::string icon;
        const char* keys;
        const char* touches;
    };
    const Case cases[] = {
        // Pop: the cursor starts on cell (4, 4) at (347, 496); the undo
        // button stands at (690, 1100). A pop; U before the board has
        // settled does nothing; a touch on a lone cell; Ctrl+Z undoes the pop.
        {"pop", testsupport::iconTap(3) + "\nframes 400\n",
         "press Return\nframes 120\ndump\npress u\nframes 30\ndump\n"
         "press Left\npress Space\nframes 120\ndump\npress Ctrl+Z\nframes 30\ndump\n",
         "down 347 496\nup 347 496\nframes 120\ndump\ndown 690 1100\nup 690 1100\n"
         "frames 30\ndump\ndown 273 496\nup 273 496\nframes 120\ndump\n"
         "down 690 1100\nup 690 1100\nframes 30\ndump\n"},
        // Colour: swipes of 100 pixels from the middle of the field.
        {"colour", testsupport::iconTap(4) + "\nframes 120\n",
         "press Left\nframes 90\ndump\npress Up\nframes 90\npress Right\nframes 90\n"
         "press Down\nframes 90\ndump\n",
         "down 384 586\nmove 284 586\nup 284 586\nframes 90\ndump\n"
         "down 384 586\nmove 384 686\nup 384 686\nframes 90\n"
         "down 384 586\nmove 484 586\nup 484 586\nframes 90\n"
         "down 384 586\nmove 384 486\nup 384 486\nframes 90\ndump\n"},
        // Line: the cursor starts on cell (3, 3) at (344, 460); the big
        // ball of (6, 7) goes to (3, 3), then that of (1, 7) to (1, 5).
        {"line", testsupport::iconTap(5) + "\nframes 30\n",
         "press Right\npress Right\npress Right\npress Right\npress Up\npress Up\npress Up\n"
         "press Up\npress Return\npress Left\npress Left\npress Left\npress Down\n"
         "press Down\npress Down\npress Down\npress Space\nframes 90\ndump\n"
         "press Up\npress Up\npress Up\npress Up\npress Left\npress Left\npress Return\n"
         "press Down\npress Down\npress Return\nframes 90\ndump\n",
         "down 584 780\nup 584 780\ndown 344 460\nup 344 460\nframes 90\ndump\n"
         "down 184 780\nup 184 780\ndown 184 620\nup 184 620\nframes 90\ndump\n"},
        // Jewel: shifts and a drop of 90 pixels and taps, from the middle
        // of the well at (384, 640).
        {"jewel", testsupport::iconTap(6) + "\nframes 30\n",
         "press Left\npress Left\npress Space\nframes 20\npress Up\npress Right\ndump\n"
         "press Down\nframes 120\ndump\n",
         "down 384 640\nmove 294 640\nup 294 640\ndown 384 640\nmove 294 640\nup 294 640\n"
         "down 384 640\nup 384 640\nframes 20\ndown 384 640\nup 384 640\n"
         "down 384 640\nmove 474 640\nup 474 640\ndump\n"
         "down 384 640\nmove 384 550\nup 384 550\nframes 120\ndump\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        std::string start = std::string(kNoTutorial) + c.icon;
        std::vector<json> got = sameStates(start + c.keys, start + c.touches);
        ASSERT_GE(got.size(), 2u);
        EXPECT_NE(got.front(), got.back()) << "the keys played";
        EXPECT_EQ(got.back()["pauseState"], "playing");
    }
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

// Colour ignores the back key: Tab takes the focus to the pause button.
// While the panel is up the arrows walk its buttons and swipe nothing.
TEST_F(KeyboardDriver, TabReachesThePauseButtonOfAModeWithoutTheBackKey) {
    auto r = runScript(std::string(kNoTutorial) + testsupport::iconTap(4) +
                           "\nframes 120\ndump\n"
                           "press Tab\npress Return\nframes 30\n"
                           "press Left\npress Down\nframes 90\ndump\n"
                           "press Up\npress Return\nframes 30\n"
                           "press Left\nframes 90\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 3u);
    auto colours = [](const json& dump) {
        std::vector<int> out;
        for (const json& column : dump["state"]["arrItems"]) {
            for (const json& cell : column) {
                out.push_back(cell["indexColor"]);
            }
        }
        return out;
    };
    const json& paused = dumps[1]["state"];
    EXPECT_EQ(paused["pauseState"], "paused");
    EXPECT_EQ(colours(dumps[1]), colours(dumps[0]));
    EXPECT_EQ((*keyboardIn(dumps[1]["tree"]))["index"], 1) << "Down from continue: replay";
    EXPECT_EQ(dumps[2]["state"]["pauseState"], "playing");
    EXPECT_NE(colours(dumps[2]), colours(dumps[0])) << "swiped";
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

// A piece held from the keys goes back to the tray when a finger comes, so
// the finger can take one.
TEST_F(KeyboardDriver, AFingerTakesOverFromAPieceHeldByTheKeys) {
    auto r = runScript(std::string(kNoTutorial) + "tap 384 970\nframes 1\n"
                                                  "press 1\npress Up\nevents\n"
                                                  "down 384 220 3\nevents\ndump\n",
                       dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    const json& state = dumps[0]["state"];
    EXPECT_EQ(state["idTouch"], 3);
    EXPECT_EQ(state["indexTouch"], 1);
    EXPECT_FALSE(state["arrItemShadow"][0]["visible"].get<bool>());
    bool backSound = false;
    const std::vector<json> events = r.ofType("events");
    ASSERT_EQ(events.size(), 2u);
    for (const json& e : events[1]["events"]) {
        backSound = backSound || e.value("file", std::string()) == "raw/sound_back.mp3";
    }
    EXPECT_TRUE(backSound);
    EXPECT_FALSE((*keyboardIn(dumps[0]["tree"]))["fingerDown"].get<bool>());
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

namespace {

// The states of the dumps of `script`, run after a store without the
// tutorial; the run must succeed.
std::vector<json> statesAfter(const std::string& script, const std::string& dir) {
    auto r = testsupport::runScript("set istutorial bool false\n" + script, dir);
    EXPECT_EQ(r.status, 0) << r.err;
    std::vector<json> out;
    for (const json& dump : r.ofType("dump")) {
        out.push_back(dump["state"]);
    }
    return out;
}

} // namespace

// P is the pause button's touch, and continue's while the panel shows, in
// every mode: also in pop and colour, which ignore the back key.
TEST_F(KeyboardDriver, PPausesAndContinuesEveryMode) {
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        SCOPED_TRACE(mode);
        testsupport::TempDir dir;
        auto dumps = statesAfter(testsupport::iconTap(mode) + "\nframes 30\n"
                                                              "press P\nframes 20\ndump\n"
                                                              "press P\nframes 20\ndump\n",
                                 dir.str());
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["pauseState"], "paused");
        EXPECT_EQ(dumps[1]["pauseState"], "playing");
    }
}

// A key pressed while the pause panel slides in or out waits until it has
// stopped, and is then acted on: here P continues a panel still opening and
// pauses again once a closing one has gone. (The pop scene's pause button
// does nothing while the veil is up, so a P taken at once would be lost.)
TEST_F(KeyboardDriver, KeysPressedWhileAPanelSlidesAreActedOnOnceItStops) {
    struct Case {
        const char* keys;
        const char* settled;
    };
    const Case cases[] = {
        {"press P\nframes 2\npress P\n", "playing"},
        {"press P\nframes 20\npress P\nframes 2\npress P\n", "paused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        testsupport::TempDir dir;
        auto dumps = statesAfter(testsupport::iconTap(3) + "\nframes 30\n" + c.keys +
                                     "frames 1\ndump\nframes 40\ndump\n",
                                 dir.str());
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_NE(dumps[0]["pauseState"], c.settled) << "still sliding: the key waits";
        EXPECT_EQ(dumps[1]["pauseState"], c.settled);
    }
}
