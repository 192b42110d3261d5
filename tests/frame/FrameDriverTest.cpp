// The menu and the shared frame through the headless driver, as a script
// sees them: the pause overlay's state in the dump, the home button's way
// back to a new menu with everything it submits and plays, and the menu's
// back key ending the run.
#include "app/ModeTable.h"
#include "support/ProgramFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::runScript;

class FrameDriver : public testsupport::ProgramFixture {
protected:
    // A script that starts in a block-puzzle game without its tutorial.
    static std::string toBlockGame() {
        return std::string("set istutorial bool false\n") + testsupport::menuToBlockMode0;
    }

    static std::vector<std::string> brief(const nlohmann::json& events) {
        std::vector<std::string> out;
        for (const auto& e : events["events"]) {
            std::string type = e["type"];
            if (type == "host") {
                out.push_back("host " + e["method"].get<std::string>() + " " + e["args"].dump());
            } else if (type == "sound" || type == "music") {
                out.push_back(type + " " + e.value("file", e["action"].get<std::string>()));
            } else if (type == "scene") {
                out.push_back("scene " + e["layer"].get<std::string>());
            } else if (type != "log") {
                out.push_back(type);
            }
        }
        return out;
    }
};

TEST_F(FrameDriver, PauseThenHomeThenBackKey) {
    std::string script = toBlockGame() + "events\n"
                                         "key\n"
                                         "dump\n"
                                         "frames 20\n"
                                         "dump\n"
                                         "events\n"
                                         "tap 518 180\n"
                                         "frames 1\n"
                                         "dump\n"
                                         "events\n"
                                         "key\n"
                                         "events\n";
    auto r = runScript(script, dataDir);
    ASSERT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    auto events = r.ofType("events");
    ASSERT_EQ(dumps.size(), 3u);
    // The back key on the menu ends the run at once: the last query never runs.
    ASSERT_EQ(events.size(), 3u);

    const auto& opening = dumps[0]["state"];
    EXPECT_EQ(dumps[0]["layer"], "ScenePlay");
    EXPECT_EQ(opening["pauseState"], "opening");
    EXPECT_EQ(opening["layerDim"]["visible"], true);
    EXPECT_EQ(opening["layerPause"]["visible"], true);
    const auto& paused = dumps[1]["state"];
    EXPECT_EQ(paused["pauseState"], "paused");
    EXPECT_EQ(paused["layerPause"]["position"], nlohmann::json({268.0, 0.0}));
    EXPECT_EQ(paused["spriteMusic"], "pause/pause_music_on.png");
    EXPECT_EQ(brief(events[1]), std::vector<std::string>{"sound raw/sound_click.mp3"});

    // Home: a click, perhaps an interstitial, then the new menu's start.
    EXPECT_EQ(dumps[2]["layer"], "SceneMenu");
    EXPECT_EQ(dumps[2]["state"]["isStart"], false);
    EXPECT_EQ(dumps[2]["state"]["arrIconMode"].size(), size_t{modetable::kModeCount});
    std::vector<std::string> home = brief(events[2]);
    ASSERT_FALSE(home.empty());
    EXPECT_EQ(home.front(), "sound raw/sound_click.mp3");
    if (home.size() > 1 && home[1] == "host showIntertitial []") {
        home.erase(home.begin() + 1);
    }
    std::vector<std::string> expected{"sound raw/sound_click.mp3"};
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        expected.push_back("host submitScore [" + std::to_string(mode) + ",30]");
    }
    expected.push_back("music raw/music_game.mp3");
    expected.push_back("host showAdmob [true]");
    expected.push_back("scene SceneMenu");
    EXPECT_EQ(home, expected);
}

} // namespace
