// The pause overlay: the panel sliding in and out over the veil, its seven
// buttons in each state in which they show, the music switch, the best score
// stored on the way out, and each mode's rules for its pause button and the
// back key.
#include "app/ModeTable.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/StoreLinks.h"
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::FrameHost;
using State = GameFrame::PauseState;

// Drives the pause overlay through its states (Playing, Opening, Paused, Closing, GameOver) and
// checks what each input does in them. start() shows a host with one mode's rules and empties the
// event log; enter() brings the overlay to a state by real calls and frames, then empties the log
// again, so a test sees only the events of its own input. Button effects are logged at the tap
// itself, while slides and scene changes need further frames. The music switch, the store and the
// random draw outlive a single host, so tests that loop over cases set them again where they
// matter.
constexpr int kSlide = 20; // frames: a little over the 0.3 s of a move
constexpr const char* kClick = "sound raw/sound_click.mp3";

class GameFramePause : public testsupport::GameTestFixture {
protected:
    // Mode and best are passed straight to the host, not read from the store, so a test that needs
    // the two to agree has to write the stored best itself. The rules go to replayRules as well,
    // for the host that a replay creates. The pointer returned is borrowed, since the scene owns
    // the node.
    FrameHost* start(const FrameRules& rules, int mode = 0, int best = 30) {
        FrameHost::replayRules = &rules;
        auto scene = engine::Scene::create();
        host = scene->addChild(std::make_unique<FrameHost>(rules));
        host->initStart(mode, best);
        giveSizes(host);
        director()->replaceScene(std::move(scene));
        // replaceScene only marks the scene as next; this makes it the running one before the log
        // is emptied.
        director()->applyPendingScene();
        events();
        return host;
    }

    // Brings the overlay into `state` and forgets the events on the way.
    void enter(State state) {
        // Three frames leave a slide of about 18 frames well under way, which is what Opening and
        // Closing need, while kSlide frames let it finish.
        switch (state) {
        case State::Playing:
            break;
        case State::Opening:
            host->displayGamePause();
            step(3);
            break;
        case State::Paused:
            host->displayGamePause();
            step(kSlide);
            break;
        case State::Closing:
            // Closing is reached only from an open panel, so this first runs the whole way to
            // Paused.
            enter(State::Paused);
            host->hiddenPause();
            step(3);
            break;
        case State::GameOver:
            host->displayGameOver();
            step(kSlide);
            break;
        }
        // A failed ASSERT leaves enter() only, not the test that called it, so the checks after it
        // in that test still run.
        ASSERT_EQ(host->getPauseState(), state);
        events();
    }

    // The panel's button showing `file`.
    engine::MenuItemSprite* panelButton(const std::string& file) {
        // Stays null when the panel has no such button.
        engine::MenuItemSprite* found = nullptr;
        findButton(host->layerPause, file, found);
        return found;
    }
    // Searches the whole subtree, the node itself included, and does not stop at a match: if two
    // buttons showed the same file, the one visited last would be returned. Plain sprites such as
    // spriteMusic are passed over, because only menu items are compared.
    static void findButton(engine::Node* node, const std::string& file,
                           engine::MenuItemSprite*& found) {
        if (auto* item = dynamic_cast<engine::MenuItemSprite*>(node)) {
            if (item->getNormalImage()->getFileName() == file) {
                found = item;
            }
        }
        for (const auto& child : node->getChildren()) {
            findButton(child.get(), file, found);
        }
    }
    // Sends the key's release through the dispatcher, so the host gets it by its own listener
    // instead of a direct call.
    void backKey() { director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back); }

    FrameHost* host = nullptr;
};

TEST_F(GameFramePause, PanelSlidesInOverTheVeilAndOutAgain) {
    start(FrameRules::colour);
    EXPECT_EQ(host->getPauseState(), State::Playing);
    EXPECT_FALSE(host->layerDim->isVisible());
    EXPECT_FALSE(host->layerPause->isVisible());
    EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(768, 0));
    EXPECT_EQ(host->layerPause->getLocalZOrder(), 8);
    EXPECT_EQ(host->layerDim->getOpacity(), 160);
    EXPECT_EQ(host->layerDim->getLocalZOrder(), 6);

    host->displayGamePause();
    EXPECT_EQ(host->getPauseState(), State::Opening);
    EXPECT_TRUE(host->layerDim->isVisible());
    EXPECT_TRUE(host->layerPause->isVisible());
    // Half of the 18 frames of a 0.3 s move: from 768 towards 268 the panel has covered 250 of 500
    // and stands near 518.
    step(9);
    EXPECT_NEAR(host->layerPause->getPositionX(), 518, 10);
    step(kSlide - 9);
    EXPECT_EQ(host->getPauseState(), State::Paused);
    EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(268, 0));

    // Opening again while the veil is up does nothing.
    host->displayGamePause();
    EXPECT_EQ(host->getPauseState(), State::Paused);

    host->hiddenPause();
    EXPECT_EQ(host->getPauseState(), State::Closing);
    step(kSlide);
    EXPECT_EQ(host->getPauseState(), State::Playing);
    EXPECT_FALSE(host->layerDim->isVisible());
    EXPECT_FALSE(host->layerPause->isVisible());
    EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(768, 0));
    // Opening and closing by direct call make no sound and, with these rules, store nothing; the
    // click belongs to the buttons.
    EXPECT_TRUE(events().empty());
}

TEST_F(GameFramePause, ClosingWhileOpeningEndsClosedWithBothLayersHidden) {
    start(FrameRules::block);
    tapOn(host->itemPause);
    // Five frames are fewer than the slide needs, so the second tap meets a panel still moving in.
    step(5);
    EXPECT_EQ(host->getPauseState(), State::Opening);
    tapOn(host->itemPause);
    EXPECT_EQ(host->getPauseState(), State::Closing);
    // Long enough for the interrupted opening to have ended too, had it gone on; its end must not
    // turn the state to Paused or leave the veil up.
    step(kSlide);
    EXPECT_EQ(host->getPauseState(), State::Playing);
    EXPECT_FALSE(host->layerDim->isVisible());
    EXPECT_FALSE(host->layerPause->isVisible());
    EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(768, 0));
    EXPECT_EQ(events(), (std::vector<std::string>{kClick, kClick}));
    // And it opens again from the rest place.
    host->displayGamePause();
    EXPECT_EQ(host->getPauseState(), State::Opening);
}

// Continue pressed again while the panel closes starts a second close; the
// panel opened after the first one ended stays open.
TEST_F(GameFramePause, PanelOpenedRightAfterADoubleCloseStaysOpen) {
    start(FrameRules::block);
    enter(State::Paused);
    host->hiddenPause();
    // The second close begins 6 frames into the first, so on its own it would last until about
    // frame 24.
    step(6);
    host->hiddenPause();
    // Now at frame 20: the first close is over and the second would have some 4 frames left. If it
    // were still running, it would hide the panel that is opened next.
    step(14);
    ASSERT_EQ(host->getPauseState(), State::Playing);
    host->displayGamePause();
    step(kSlide);
    EXPECT_EQ(host->getPauseState(), State::Paused);
    EXPECT_TRUE(host->layerDim->isVisible());
    EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(268, 0));
}

// A game that ends with the panel open or on its way out: the panel goes at
// once, the veil stays up over the game-over panel for good.
TEST_F(GameFramePause, GameOverPutsAwayAnOpenPanel) {
    // Each state leaves something different under way: a slide in, nothing, or a slide out whose
    // end would normally hide the veil.
    for (State state : {State::Opening, State::Paused, State::Closing}) {
        SCOPED_TRACE(std::to_string(int(state)));
        start(FrameRules::colour);
        enter(state);
        host->displayGameOver();
        EXPECT_FALSE(host->layerPause->isVisible());
        EXPECT_EQ(host->layerPause->getPosition(), engine::Vec2(768, 0));
        // Outlasts both the game-over slide and the rest of a close that was 3 frames old, so a
        // late end of that close would show up in the checks below.
        step(kSlide);
        EXPECT_EQ(host->getPauseState(), State::GameOver);
        EXPECT_TRUE(host->layerDim->isVisible());
        // The panel's continue button is gone with it.
        tap({518, 1020});
        step(kSlide);
        EXPECT_TRUE(host->layerDim->isVisible());
    }
}

TEST_F(GameFramePause, ButtonsActInEveryStateInWhichThePanelShows) {
    struct Case {
        const char* file;
        std::vector<std::string> expected;
        // The overlay's state just after, when the scene stays.
        bool closes;
        const char* nextScene; // the scene the button starts, or null
    };
    // Taken from StoreLinks, so the test checks which address a button opens without holding a
    // copy of it.
    const std::string developer = "url " + StoreLinks::getDeveloperUrl();
    const std::string store = "url " + StoreLinks::getStoreUrl();
    // Home builds a new menu at once, which submits the best of every mode on the menu,
    // restarts the music and asks for the banner.
    std::vector<std::string> home{kClick, "host showIntertitial []"};
    // Nothing is stored in this test, so 30 is the best submitted for each mode.
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        home.push_back("host submitScore [" + std::to_string(mode) + ",30]");
    }
    home.push_back("music play raw/music_game.mp3");
    home.push_back("host showAdmob [true]");
    const Case cases[] = {
        {"pause/pause_continue.png", {kClick}, true, nullptr},
        {"pause/pause_replay.png", {kClick, "host showIntertitial []"}, true, "FrameHost"},
        {"pause/pause_music_on.png", {kClick, "music stop", "sound stopAll"}, false, nullptr},
        {"pause/pause_ranking.png", {kClick, "host showLeaderboards []"}, false, nullptr},
        {"pause/pause_mystore.png", {kClick, developer}, false, nullptr},
        {"pause/pause_rateme.png", {kClick, store}, false, nullptr},
        {"pause/pause_home.png", home, false, "SceneMenu"},
    };
    // Every pairing of state and button gets a fresh host, since a tap may close the panel, flip
    // the music or leave the scene.
    for (State state : {State::Opening, State::Paused, State::Closing}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " in state " + std::to_string(int(state)));
            start(FrameRules::colour);
            enter(state);
            // An even draw makes replay and home show the interstitial, which their expected lists
            // contain.
            nextDrawEven(true);
            tapOn(panelButton(c.file));
            // Read before any frame runs: home's list already holds the new menu's calls, so the
            // menu is built during the tap, while the scene event comes with the next step.
            EXPECT_EQ(events(), c.expected);
            // Replay both closes the panel and starts a scene. Home starts a scene without a check
            // on the old overlay's state, and the other buttons must leave the state as it was,
            // even in the middle of a slide.
            if (c.closes) {
                EXPECT_EQ(host->getPauseState(), State::Closing);
            } else if (!c.nextScene) {
                EXPECT_EQ(host->getPauseState(), state);
            }
            // The switch is shared by all hosts and the music case turns it off; the cases after
            // it expect it on, home among them, which has the track start again.
            ControlAudio::isMusic = true;
            step(1);
            if (c.nextScene) {
                auto after = events({"scene"});
                ASSERT_FALSE(after.empty());
                EXPECT_EQ(after[0], std::string("scene ") + c.nextScene);
            }
        }
    }
}

TEST_F(GameFramePause, HiddenPanelButtonsDoNotReact) {
    start(FrameRules::colour);
    for (float y : {1020.0f, 880.0f, 740.0f, 600.0f, 460.0f, 320.0f, 180.0f}) {
        tap({518, y});
        // The first tap falls where the open panel would have its buttons (268 + 250 = 518), this
        // one where they are while the panel rests at 768.
        tap({768 + 250, y});
    }
    // A scene change asked for by a tap would be logged only with this frame.
    step(1);
    EXPECT_TRUE(events().empty());
}

TEST_F(GameFramePause, MusicSwitchCutsItsOwnClickAndRestartsTheTrack) {
    start(FrameRules::jewel);
    enter(State::Paused);
    engine::MenuItemSprite* music = panelButton("pause/pause_music_on.png");
    // The menu item is fully transparent and takes the touch; spriteMusic is the picture the
    // player sees, and it alone changes with the switch.
    EXPECT_EQ(music->getOpacity(), 0);
    EXPECT_EQ(host->spriteMusic->getFileName(), "pause/pause_music_on.png");
    // Relative to the panel: at rest at 268, the picture stands at x 518, in line with the other
    // buttons.
    EXPECT_EQ(host->spriteMusic->getPosition(), engine::Vec2(250, 740));
    EXPECT_EQ(host->spriteMusic->getLocalZOrder(), 3);

    tapOn(music);
    EXPECT_FALSE(ControlAudio::isMusic);
    // The click is played first and then cut by stopAll, so the order of the entries matters.
    EXPECT_EQ(events(), (std::vector<std::string>{kClick, "music stop", "sound stopAll"}));
    EXPECT_EQ(host->spriteMusic->getFileName(), "pause/pause_music_off.png");

    tapOn(music);
    EXPECT_TRUE(ControlAudio::isMusic);
    // The click is logged here although music was off when the button was pressed, so it does not
    // depend on the switch.
    EXPECT_EQ(events(), (std::vector<std::string>{kClick, "music play raw/music_game.mp3"}));
    EXPECT_EQ(host->spriteMusic->getFileName(), "pause/pause_music_on.png");
}

TEST_F(GameFramePause, PanelShowsTheMusicStateItIsBuiltIn) {
    // Set before start(), because the panel picks its picture while it is being built.
    ControlAudio::isMusic = false;
    start(FrameRules::line);
    EXPECT_EQ(host->spriteMusic->getFileName(), "pause/pause_music_off.png");
}

// A running best above the stored one is stored by replay and by home alike,
// in every mode; the jewel mode has stored it already, when the overlay
// opened, and finds nothing more to store on the way out.
TEST_F(GameFramePause, BestScoreStoredOnTheWayOutByMode) {
    struct Case {
        const char* name;
        const FrameRules* rules;
        int scoreMax;
        std::vector<std::string> onOpen;
        std::vector<std::string> onReplay;
        std::vector<std::string> onHome;
    };
    const std::vector<std::string> none;
    // Mode 5 keeps its best under aaa5, and each write is followed by a flush.
    const std::vector<std::string> stored{"store aaa5=1234", "store flush"};
    const Case cases[] = {
        {"colour, new best", &FrameRules::colour, 1234, none, stored, stored},
        {"block, new best", &FrameRules::block, 1234, none, stored, stored},
        {"pop, new best", &FrameRules::pop, 1234, none, stored, stored},
        {"line, new best", &FrameRules::line, 1234, none, stored, stored},
        {"line, old best", &FrameRules::line, 900, none, none, none},
        {"jewel, new best", &FrameRules::jewel, 1234, stored, none, none},
        {"jewel, old best", &FrameRules::jewel, 900, none, none, none},
    };
    for (const Case& c : cases) {
        for (int exit = 0; exit < 2; ++exit) {
            SCOPED_TRACE(std::string(c.name) + (exit == 0 ? " replay" : " home"));
            // Written again for every run: a 1234 left by the run before would make the same best
            // old news, and nothing would be stored. start() then clears the entry this write may
            // leave in the log.
            engine::UserDefault::getInstance()->setIntegerForKey("aaa5", 1000);
            start(*c.rules, 5, 1000);
            // Raises only the running best; the score stays as it was, so what gets stored can
            // come from scoreMax alone.
            host->scoreMax = c.scoreMax;
            host->displayGamePause();
            EXPECT_EQ(events({"store"}), c.onOpen);
            step(kSlide);
            nextDrawEven(false);
            tapOn(panelButton(exit == 0 ? "pause/pause_replay.png" : "pause/pause_home.png"));
            // The log was read after opening, so these are the writes of the way out alone. The
            // jewel mode has to show none here, even for a new best.
            EXPECT_EQ(events({"store"}), exit == 0 ? c.onReplay : c.onHome);
            step(1);
        }
    }
}

TEST_F(GameFramePause, TheBestStoredOnTheWayOutCountsPointsNotYetRolled) {
    // One mode that stores when the overlay opens and one that stores on leaving.
    for (const FrameRules* rules : {&FrameRules::jewel, &FrameRules::colour}) {
        engine::UserDefault::getInstance()->setIntegerForKey("aaa5", 1000);
        start(*rules, 5, 1000);
        host->score = 1500; // won this frame; the counter has not run
        host->displayGamePause();
        step(kSlide);
        nextDrawEven(false);
        tapOn(panelButton("pause/pause_replay.png"));
        // The log is read once for the whole visit, so the 1500 may be written at opening or at
        // leaving, but a second write would fail the test.
        EXPECT_EQ(events({"store"}), (std::vector<std::string>{"store aaa5=1500", "store flush"}));
        step(1);
    }
}

TEST_F(GameFramePause, InterstitialOnReplayAndHomeWithAnEvenDraw) {
    for (bool even : {true, false}) {
        for (const char* file : {"pause/pause_replay.png", "pause/pause_home.png"}) {
            SCOPED_TRACE(file);
            start(FrameRules::pop);
            enter(State::Paused);
            nextDrawEven(even);
            tapOn(panelButton(file));
            auto calls = events({"host"});
            // Only the number of adverts is compared, because home also makes host calls for the
            // new menu.
            EXPECT_EQ(std::count(calls.begin(), calls.end(), "host showIntertitial []"),
                      even ? 1 : 0);
            step(1);
        }
    }
}

// Two fingers lifting on a leaving button before the next frame: the first
// press leaves, and neither panel takes the second (nor any other button).
// One click, one draw for the advert, one new scene.
TEST_F(GameFramePause, ReplayOrHomeActsOnceForTwoTouchesInOneFrame) {
    struct Case {
        const char* file;
        bool overGameOver;
        const char* nextScene;
    };
    const Case cases[] = {
        {"pause/pause_replay.png", false, "scene FrameHost"},
        {"pause/pause_home.png", false, "scene SceneMenu"},
        {"pause/text_replay.png", true, "scene FrameHost"},
        {"pause/text_home.png", true, "scene SceneMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        start(FrameRules::pop);
        enter(c.overGameOver ? State::GameOver : State::Paused);
        giveSizes(host);
        engine::MenuItemSprite* button = nullptr;
        findButton(c.overGameOver ? host->layerGameOver : host->layerPause, c.file, button);
        ASSERT_TRUE(button);
        engine::MenuItemSprite* ranking = nullptr;
        findButton(c.overGameOver ? host->layerGameOver : host->layerPause,
                   c.overGameOver ? "pause/text_ranking.png" : "pause/pause_ranking.png", ranking);
        // Seeded after enter(), since reaching GameOver uses a draw itself. The second number of
        // the sequence is kept and the seed set again; if the taps below draw exactly once, the
        // next number is this one. With no draw it would be the first number, with two the third.
        srand48(11);
        lrand48();
        const long secondDraw = lrand48();
        srand48(11);
        // No frame runs between these taps, so the old scene still receives them all while the new
        // one waits.
        tapOn(button);
        tapOn(button);
        tapOn(ranking);
        // A second finger, with its own touch id, on the same button.
        tap(button->convertToWorldSpace({10, 10}), 1);
        auto heard = events({"sound", "host"});
        EXPECT_EQ(std::count(heard.begin(), heard.end(), kClick), 1);
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "host showLeaderboards []"), 0);
        EXPECT_EQ(lrand48(), secondDraw) << "one draw for the advert";
        step(1);
        // Compared with a list of one, so a second scene change would fail as well as a wrong one.
        EXPECT_EQ(events({"scene"}), std::vector<std::string>{c.nextScene});
    }
}

// Each mode's pause button and back key, in the three states they meet.
TEST_F(GameFramePause, PauseButtonAndBackKeyFollowEachModesRule) {
    enum Input { Button, Key };
    struct Case {
        const char* name;
        const FrameRules* rules;
        State before;
        Input input;
        int clicks;
        State after;
    };
    // In block the button opens and closes and clicks even after the game is over, while the key
    // clicks only when it opens. In colour and pop the button only opens, and the key does
    // nothing. In line and jewel both are silent: the button opens but does not close, and the key
    // does both.
    const Case cases[] = {
        {"block", &FrameRules::block, State::Playing, Button, 1, State::Opening},
        {"block", &FrameRules::block, State::Paused, Button, 1, State::Closing},
        {"block", &FrameRules::block, State::GameOver, Button, 1, State::GameOver},
        {"block", &FrameRules::block, State::Playing, Key, 1, State::Opening},
        {"block", &FrameRules::block, State::Paused, Key, 0, State::Closing},
        {"block", &FrameRules::block, State::GameOver, Key, 0, State::GameOver},
        {"colour", &FrameRules::colour, State::Playing, Button, 1, State::Opening},
        {"colour", &FrameRules::colour, State::Paused, Button, 0, State::Paused},
        {"colour", &FrameRules::colour, State::GameOver, Button, 0, State::GameOver},
        {"pop", &FrameRules::pop, State::Playing, Button, 1, State::Opening},
        {"pop", &FrameRules::pop, State::GameOver, Button, 0, State::GameOver},
        {"colour", &FrameRules::colour, State::Playing, Key, 0, State::Playing},
        {"colour", &FrameRules::colour, State::Paused, Key, 0, State::Paused},
        {"pop", &FrameRules::pop, State::Playing, Key, 0, State::Playing},
        {"line", &FrameRules::line, State::Playing, Button, 0, State::Opening},
        {"line", &FrameRules::line, State::Paused, Button, 0, State::Paused},
        {"jewel", &FrameRules::jewel, State::GameOver, Button, 0, State::GameOver},
        {"line", &FrameRules::line, State::Playing, Key, 0, State::Opening},
        {"jewel", &FrameRules::jewel, State::Paused, Key, 0, State::Closing},
        {"jewel", &FrameRules::jewel, State::GameOver, Key, 0, State::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(int(c.before)) +
                     (c.input == Button ? " button" : " key"));
        start(*c.rules);
        enter(c.before);
        if (c.input == Button) {
            tapOn(host->itemPause);
        } else {
            backKey();
        }
        // A list of c.clicks copies of the click, empty for 0, so any other sound fails the case
        // too.
        EXPECT_EQ(events({"sound"}), std::vector<std::string>(c.clicks, kClick));
        EXPECT_EQ(host->getPauseState(), c.after);
    }
}

TEST_F(GameFramePause, VeilOfTheLineSceneSitsHigher) {
    start(FrameRules::line);
    // The colour scene has its veil at 6.
    EXPECT_EQ(host->layerDim->getLocalZOrder(), 8);
}

} // namespace
