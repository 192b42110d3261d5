// The game-over overlay: the interstitial draw, the veil, the best score
// submitted and stored, the game counted in the scores' history, the new-record or game-over sound,
// and the panel sliding down with the best and final scores and its three buttons.
#include "app/ControlData.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::FrameHost;

// Plays a colour-mode game to a chosen score, ends it with displayGameOver and compares the host
// calls, sounds and store writes that follow, in order, with an expected list. play() builds the
// scene and empties the event log, so what a test reads afterwards comes from its own steps. Where
// the interstitial matters, nextDrawEven fixes the random draw just before the call that makes it.
// The tests then look into layerGameOver for its texts and buttons, and the scene a button starts
// appears in the log only after one more step.
constexpr int kSlide = 20;
constexpr const char* kClick = "sound raw/sound_click.mp3";

class GameFrameGameOver : public testsupport::GameTestFixture {
protected:
    // A colour-mode scene (mode 4) whose game ends with `finalScore`, the
    // counter having raised the best as it does during play.
    FrameHost* play(std::optional<int> storedBest, int finalScore) {
        // The best has to be stored before getValueScoreMax(4) reads it below; with nothing stored
        // the game starts from a best of 30.
        if (storedBest) {
            engine::UserDefault::getInstance()->setIntegerForKey("aaa4", *storedBest);
        }
        FrameHost::replayRules = &FrameRules::colour;
        auto scene = engine::Scene::create();
        host = scene->addChild(std::make_unique<FrameHost>(FrameRules::colour));
        host->initStart(4, ControlData::getValueScoreMax(4));
        giveSizes(host);
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
        host->score = finalScore;
        // Lets the counter raise scoreMax in memory, for example to 1234 over a stored 1000, while
        // the write to the store is still expected from displayGameOver.
        host->updateFontsScore(0);
        events();
        return host;
    }

    // Reads the panel's direct children only, so a label nested deeper would not be listed.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& child : host->layerGameOver->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                out.push_back(label->getString());
            }
        }
        return out;
    }

    // Goes two levels down, from the panel to a menu to its items, and knows a button by the file
    // of its normal image. The result is null when no item shows that file.
    engine::MenuItemSprite* overlayButton(const std::string& file) const {
        for (const auto& child : host->layerGameOver->getChildren()) {
            for (const auto& item : child->getChildren()) {
                auto* button = dynamic_cast<engine::MenuItemSprite*>(item.get());
                if (button && button->getNormalImage()->getFileName() == file) {
                    return button;
                }
            }
        }
        return nullptr;
    }

    // Borrowed from the scene, which owns the node; the next play() points it at a new host.
    FrameHost* host = nullptr;
};

TEST_F(GameFrameGameOver, SubmitsStoresAndSoundsByTheBestScore) {
    struct Case {
        const char* name;
        std::optional<int> stored;
        int finalScore;
        bool evenDraw;
        std::vector<std::string> expected;
        // "Score:", final, "HI-SCORE", best: in the order they are added.
        std::vector<std::string> shown;
    };
    // The cases share one store and depend on their order: games4 counts 1, 2, 3 and the history
    // grows from "20" to "500 20" to "1234 500 20". The first case also needs aaa4 unset.
    const Case cases[] = {
        {"first game, 20 points",
         std::nullopt,
         20,
         true,
         {"host showIntertitial []", "host submitScore [4,30]", "sound raw/sound_gameover.mp3",
          "store games4=1", "store scores4=\"20\"", "store flush"},
         {"Score:", "000020", "HI-SCORE", "000030"}},
        {"500 against 1000",
         1000,
         500,
         false,
         {"host submitScore [4,1000]", "sound raw/sound_gameover.mp3", "store games4=2",
          "store scores4=\"500 20\"", "store flush"},
         {"Score:", "000500", "HI-SCORE", "001000"}},
        {"1234 against 1000",
         1000,
         1234,
         true,
         {"host showIntertitial []", "host submitScore [4,1234]", "sound raw/sound_newscore.mp3",
          "store aaa4=1234", "store flush", "store games4=3", "store scores4=\"1234 500 20\"",
          "store flush"},
         {"Score:", "001234", "HI-SCORE", "001234"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        play(c.stored, c.finalScore);
        nextDrawEven(c.evenDraw);
        host->displayGameOver();
        EXPECT_EQ(events(), c.expected);
        EXPECT_EQ(texts(), c.shown);
        // 20 points leave the best at 30, 500 leave it at 1000, and 1234 replace the 1000.
        EXPECT_EQ(ControlData::getValueScoreMax(4), std::max(c.stored.value_or(30), c.finalScore));
    }
}

TEST_F(GameFrameGameOver, PointsWonSinceTheLastRollCountInTheBest) {
    // A last bonus added in the frame the game ends, before the counter has
    // raised the best: stored, submitted and shown all the same.
    play(1000, 900);
    // No counter call follows, so scoreMax is still 1000 when the score reaches 1300, and the best
    // has to be worked out from the score itself.
    host->score += 400;
    nextDrawEven(false);
    host->displayGameOver();
    EXPECT_EQ(events(),
              (std::vector<std::string>{"host submitScore [4,1300]", "sound raw/sound_newscore.mp3",
                                        "store aaa4=1300", "store flush", "store games4=1",
                                        "store scores4=\"1300\"", "store flush"}));
    EXPECT_EQ(texts(), (std::vector<std::string>{"Score:", "001300", "HI-SCORE", "001300"}));
}

TEST_F(GameFrameGameOver, PanelSlidesDownOntoTheVeil) {
    play(1000, 20);
    // Whatever the scene showed inside the veil goes.
    host->layerDim->addChild(engine::Sprite::create("img/finger.png"));
    host->displayGameOver();
    EXPECT_TRUE(host->layerDim->isVisible());
    EXPECT_EQ(host->layerDim->getChildrenCount(), 0u);
    EXPECT_FALSE(host->layerPause->isVisible());

    engine::LayerColor* panel = host->layerGameOver;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getLocalZOrder(), 8);
    EXPECT_EQ(panel->getOpacity(), 0);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 1280));
    // The panel starts a full 1280 above its place; the step count outlasts the slide, so the
    // position can be compared exactly.
    step(kSlide);
    EXPECT_EQ(panel->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(host->getPauseState(), GameFrame::PauseState::GameOver);

    // The panel is invisible; its texts and buttons are not.
    for (const auto& child : panel->getChildren()) {
        EXPECT_EQ(child->getDisplayedOpacity(), 255);
    }
    EXPECT_EQ(overlayButton("pause/text_replay.png")->getPosition(), engine::Vec2(384, 490));
    EXPECT_EQ(overlayButton("pause/text_ranking.png")->getPosition(), engine::Vec2(384, 370));
    EXPECT_EQ(overlayButton("pause/text_home.png")->getPosition(), engine::Vec2(384, 250));
}

TEST_F(GameFrameGameOver, ButtonsReplayRankOrGoHomeAndStoreNothingFurther) {
    struct Case {
        const char* file;
        std::vector<std::string> first;
        const char* nextScene;
    };
    const Case cases[] = {
        {"pause/text_replay.png", {kClick, "host showIntertitial []"}, "FrameHost"},
        {"pause/text_ranking.png", {kClick, "host showLeaderboards []"}, nullptr},
        {"pause/text_home.png", {kClick, "host showIntertitial []"}, "SceneMenu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Puts 1000 back in the store for each case, so that a second write of 1234 by a button
        // would count as news again.
        play(1000, 1234);
        host->displayGameOver();
        step(kSlide);
        // Drops what the end of the game logged, including its one write of the new best, before
        // the button's own events are counted.
        events();
        // Set only now, because displayGameOver has already used a draw of its own.
        nextDrawEven(true);
        tapOn(overlayButton(c.file));
        step(1);
        auto after = events();
        // The prefix copied below needs at least this many events; home logs more after it, as the
        // new menu starts.
        ASSERT_GE(after.size(), c.first.size());
        EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + c.first.size()), c.first);
        EXPECT_EQ(std::count(after.begin(), after.end(), "store aaa4=1234"), 0);
        if (c.nextScene) {
            EXPECT_EQ(after.back(), std::string("scene ") + c.nextScene);
        }
    }
}

} // namespace
