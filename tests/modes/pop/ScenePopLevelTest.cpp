// Levels of the pop game: the cumulative targets, the bonus for the cells
// left when no move is, the cleared board's show, the fireworks with their
// draws, and the end of the game, whose stored best includes the last
// bonus.
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "support/PopSceneFixture.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec2;
using Rows = std::vector<std::string>;

class ScenePopLevel : public testsupport::PopSceneFixture {
protected:
    // `left` cells without a group (row 0 from the left, then row 1) and a
    // pair of colour 5 on top of column 9: popping the pair leaves no move.
    void layLastPair(int left) {
        Rows rows = fullWithoutGroups();
        for (int r = 0; r < 10; ++r) {
            for (int c = 0; c < 10; ++c) {
                if (r * 10 + c >= left) {
                    put(rows, c, r, '.');
                }
            }
        }
        int top = left > 9 ? 1 + (left > 19) : 0;
        put(rows, 9, top, '5');
        put(rows, 9, top + 1, '5');
        setBoard(rows);
    }

    // Pops the pair from a score of `before` and runs the turn to the bonus.
    void popLastPair(int left, int before) {
        layLastPair(left);
        pop->score = before;
        pop->scoreShow = before;
        tapCell(9, left > 9 ? 1 : 0);
        while (pop->status != ScenePop::Bonus) {
            step(1);
        }
        sounds();
    }

    // What the end of a game tells the outside world, without the
    // advertisement that a draw may request.
    Rows endEvents() {
        Rows got = events({"host", "store", "sound"});
        std::erase(got, "host showIntertitial []");
        return got;
    }

    int occupied() const {
        int n = 0;
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                n += pop->board.at(c, r) != kEmpty;
            }
        }
        return n;
    }
};

TEST_F(ScenePopLevel, TargetsRise1600ALevelToLevel10Then1500) {
    const std::pair<int, int> targets[] = {{1, 1600},   {2, 3200},   {3, 4800},   {5, 8000},
                                           {10, 16000}, {11, 17500}, {12, 19000}, {20, 31000}};
    for (auto [level, target] : targets) {
        EXPECT_EQ(ScenePop::returnScoreTarget(level), target) << level;
    }
}

// The bonus is 2000 less 200 a cell left, and 0 from ten cells on; the
// count pops one cell a step from the top, each with the pop sound of the
// steps left, and the rest at once after ten steps.
TEST_F(ScenePopLevel, TheBonusCountsDownOneCellAStepAndIsAddedAtTheEnd) {
    struct Case {
        int left;
        int bonus;
        const char* first; // the cell popped first
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        // Columns 0 to 2 have closed to 2 to 4.
        {3, 1400, "2,0", {"Bonus: 2000", "Bonus: 1800", "Bonus: 1600", "Bonus: 1400"}},
        {9,
         200,
         "0,0",
         {"Bonus: 2000", "Bonus: 1800", "Bonus: 1600", "Bonus: 1400", "Bonus: 1200", "Bonus: 1000",
          "Bonus: 800", "Bonus: 600", "Bonus: 400", "Bonus: 200"}},
        {10,
         0,
         "0,0",
         {"Bonus: 2000", "Bonus: 1800", "Bonus: 1600", "Bonus: 1400", "Bonus: 1200", "Bonus: 1000",
          "Bonus: 800", "Bonus: 600", "Bonus: 400", "Bonus: 200", "Bonus: 0"}},
        {14,
         0,
         "0,1",
         {"Bonus: 2000", "Bonus: 1800", "Bonus: 1600", "Bonus: 1400", "Bonus: 1200", "Bonus: 1000",
          "Bonus: 800", "Bonus: 600", "Bonus: 400", "Bonus: 200", "Bonus: 0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        startPlaying();
        popLastPair(c.left, 3000);
        ASSERT_EQ(pop->score, 3020);
        ASSERT_NE(pop->labelBonus, nullptr);
        EXPECT_EQ(pop->labelBonus->getPosition(), Vec2(384, 920));
        EXPECT_EQ(pop->labelBonus->getFontSize(), 72.0f);
        EXPECT_EQ(pop->labelBonus->getLocalZOrder(), 4);
        EXPECT_TRUE(pop->isWait);
        EXPECT_EQ(pop->timeWaitMax, 0.2f);

        std::vector<std::string> labels{pop->labelBonus->getString()};
        std::vector<std::string> order;
        int frames = 0;
        while (pop->status == ScenePop::Bonus) {
            ColourGrid before = pop->board;
            step(1);
            ++frames;
            if (pop->labelBonus && pop->labelBonus->getString() != labels.back()) {
                labels.push_back(pop->labelBonus->getString());
            }
            for (int r = 9; r >= 0; --r) {
                for (int col = 0; col < 10; ++col) {
                    if (before.at(col, r) != kEmpty && pop->board.at(col, r) == kEmpty) {
                        order.push_back(std::to_string(col) + "," + std::to_string(r));
                    }
                }
            }
        }
        // The 0.2 s wait and twelve steps of 0.2 s.
        EXPECT_EQ(frames, 158);
        EXPECT_EQ(labels, c.labels);
        EXPECT_EQ(pop->score, 3020 + c.bonus);
        EXPECT_EQ(pop->labelBonus, nullptr);
        EXPECT_TRUE(labelsStartingWith("Bonus").empty());
        EXPECT_EQ(occupied(), 0);
        EXPECT_EQ(mismatch(), "");
        std::vector<std::string> expected;
        for (int k = 0; k < c.left && k < 10; ++k) {
            expected.push_back("raw/sound_e" + std::to_string(10 - k) + ".mp3");
        }
        EXPECT_EQ(sounds(), expected);
        // Top row first, each left to right.
        ASSERT_EQ(static_cast<int>(order.size()), c.left);
        EXPECT_EQ(order.front(), c.first);
        EXPECT_EQ(pop->status, ScenePop::ShowTarget) << "3020 and more pass level 1";
        EXPECT_EQ(pop->level, 2);
    }
}

// Passed only strictly above the target: 1600 on level 1 ends the game.
TEST_F(ScenePopLevel, ALevelIsPassedOnlyAboveItsTarget) {
    struct Case {
        int before;
        bool passes;
    };
    for (Case c : {Case{1580, false}, Case{1585, true}}) {
        SCOPED_TRACE(c.before);
        startPlaying(5000);
        popLastPair(12, c.before);
        while (pop->status == ScenePop::Bonus) {
            step(1);
        }
        EXPECT_EQ(pop->score, c.before + 20);
        if (c.passes) {
            EXPECT_EQ(pop->status, ScenePop::ShowTarget);
            EXPECT_EQ(pop->level, 2);
            EXPECT_EQ(pop->scoreTarget, 3200);
            EXPECT_EQ(pop->layerGameOver, nullptr);
            continue;
        }
        EXPECT_EQ(pop->status, ScenePop::Gameover);
        ASSERT_NE(pop->layerGameOver, nullptr);
        EXPECT_EQ(pop->getPauseState(), GameFrame::PauseState::GameOver);
        // The panel says why the game ended, with the score and the target.
        int notes = 0;
        for (const auto& child : pop->layerGameOver->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            notes += label && label->getString() == "Target missed: 1600 of 1600";
        }
        EXPECT_EQ(notes, 1);
        Rows expected;
        for (int k = 10; k >= 1; --k) {
            expected.push_back("sound raw/sound_e" + std::to_string(k) + ".mp3");
        }
        expected.push_back("host submitScore [3,5000]");
        expected.push_back("sound raw/sound_gameover.mp3");
        for (const char* history : {"store games3=1", "store scores3=\"1600\"", "store flush"}) {
            expected.push_back(history);
        }
        EXPECT_EQ(endEvents(), expected);
        // Nothing moves any more.
        step(120);
        EXPECT_EQ(pop->status, ScenePop::Gameover);
        EXPECT_EQ(sounds(), Rows{});
    }
}

// The counter raises the best before the state work of a frame, so the
// last bonus would come after it: the overlay takes the best from the live
// score, and stores, submits and shows the final score with its bonus.
TEST_F(ScenePopLevel, TheBestStoredAtTheEndIncludesTheLastBonus) {
    startPlaying();
    popLastPair(3, 0);
    while (pop->status == ScenePop::Bonus) {
        step(1);
    }
    ASSERT_EQ(pop->status, ScenePop::Gameover);
    EXPECT_EQ(pop->score, 1420);
    EXPECT_EQ(pop->scoreMax, 1420);
    EXPECT_EQ(endEvents(),
              (Rows{"sound raw/sound_e10.mp3", "sound raw/sound_e9.mp3", "sound raw/sound_e8.mp3",
                    "host submitScore [3,1420]", "sound raw/sound_newscore.mp3", "store aaa3=1420",
                    "store flush", "store games3=1", "store scores3=\"1420\"", "store flush"}));
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("aaa3", 0), 1420);
    std::vector<std::string> texts;
    for (const auto& child : pop->layerGameOver->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
            texts.push_back(label->getString());
        }
    }
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "001420"), 2) << "best and score";
}

TEST_F(ScenePopLevel, AClearedBoardCrossesTheScreenLaunchesTwentyBurstsAndAddsTheFullBonus) {
    startPlaying();
    Rows rows(10, "..........");
    put(rows, 4, 0, '5');
    put(rows, 5, 0, '5');
    setBoard(rows);
    tapCell(4, 0);
    while (pop->status != ScenePop::Bonus) {
        step(1);
    }
    sounds();
    EXPECT_EQ(pop->score, 20);
    EXPECT_EQ(pop->labelBonus, nullptr);
    EXPECT_EQ(pop->numFireWork, 20);
    EXPECT_EQ(pop->timeBonus, -2.0f);
    struct Crossing {
        const char* image;
        float y;
    };
    for (Crossing c : {Crossing{"pop/effect.png", 700}, Crossing{"pop/bonus.png", 550}}) {
        std::vector<engine::Sprite*> found = spritesShowing(c.image);
        ASSERT_EQ(found.size(), 1u) << c.image;
        EXPECT_EQ(found[0]->getPosition(), Vec2(-300, c.y));
        EXPECT_EQ(found[0]->getLocalZOrder(), 3);
    }
    step(60);
    EXPECT_EQ(spritesShowing("pop/effect.png")[0]->getPosition(), Vec2(384, 700));
    step(100);
    EXPECT_TRUE(spritesShowing("pop/effect.png").empty());
    EXPECT_TRUE(spritesShowing("pop/bonus.png").empty());
    EXPECT_EQ(pop->numFireWork, 0) << "twenty bursts, one each 0.1 s";
    int frames = 160;
    while (pop->status == ScenePop::Bonus) {
        step(1);
        ++frames;
    }
    // 0.2 s, 2 s more and twelve steps of 0.2 s: about 4.6 s.
    EXPECT_EQ(frames, 278);
    EXPECT_EQ(pop->score, 2020);
    EXPECT_EQ(pop->level, 2);
    EXPECT_EQ(sounds(), Rows{}) << "no cell to pop, no sound";
}

TEST_F(ScenePopLevel, ComboBurstsStillQueuedAddUpWithTheClearedBoardsTwenty) {
    startPlaying();
    setBoard(Rows(10, ".........."));
    pop->callEffectFireWork(6);
    step(2);
    pop->sendStatusBonus();
    EXPECT_EQ(pop->numFireWork, 26);
    EXPECT_EQ(pop->timeFireWork, 0.0f);
}

TEST_F(ScenePopLevel, LaterLevelsShowTheirCumulativeTargetAndDealSixColoursFromLevelSix) {
    struct Case {
        int level;
        const char* levelText;
        const char* targetText;
        int colours;
    };
    const Case cases[] = {
        {2, "Level: 02", "Target: 3200", 5},
        {5, "Level: 05", "Target: 8000", 5},
        {6, "Level: 06", "Target: 9600", 6},
        {11, "Level: 11", "Target: 17500", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        start();
        pop->layerToast->stopAllActions();
        pop->level = c.level - 1;
        pop->numColor = c.level > 6 ? 6 : 5;
        pop->sendStatusShowTarget();
        EXPECT_EQ(pop->numColor, c.colours);
        step(120);
        const auto& notice = pop->layerToast->getChildren();
        ASSERT_EQ(notice.size(), 2u);
        auto* number = dynamic_cast<engine::LabelBMFont*>(notice[1].get());
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), std::to_string(pop->scoreTarget));
        stepUntil(ScenePop::SelectItems);
        EXPECT_EQ(pop->labelLevel->getString(), c.levelText);
        EXPECT_EQ(pop->labelTarget->getString(), c.targetText);
        bool sixth = false;
        for (int col = 0; col < 10; ++col) {
            for (int r = 0; r < 10; ++r) {
                sixth = sixth || pop->board.at(col, r) == 5;
            }
        }
        EXPECT_EQ(sixth, c.colours == 6);
    }
}

// One burst each 0.1 s at x = draw mod 768, then y = draw mod 400 + 600,
// with the picture draw mod 6; each goes after 3 s.
TEST_F(ScenePopLevel, FireworksDrawTheirPlaceXFirstThenYThenTheirPicture) {
    startPlaying();
    pop->callEffectFireWork(2);
    resetRandom();
    auto bursts = [&] {
        return childrenOf<engine::ParticleSystem>([](engine::ParticleSystem*) { return true; });
    };
    step(5);
    EXPECT_TRUE(bursts().empty());
    step(1);
    ASSERT_EQ(bursts().size(), 1u);
    EXPECT_EQ(pop->numFireWork, 1);
    step(6);
    ASSERT_EQ(bursts().size(), 2u);
    EXPECT_EQ(pop->numFireWork, 0);

    resetRandom();
    for (engine::ParticleSystem* burst : bursts()) {
        long x = lrand48() % 768;
        long y = lrand48() % 400 + 600;
        long picture = lrand48() % 6;
        EXPECT_EQ(burst->getPosition(), Vec2(static_cast<float>(x), static_cast<float>(y)));
        EXPECT_EQ(burst->getFile(), "par/i" + std::to_string(picture) + ".plist");
        EXPECT_EQ(burst->getScale(), 0.5f);
        EXPECT_EQ(burst->getLocalZOrder(), 10);
    }
    step(174);
    EXPECT_EQ(bursts().size(), 1u) << "the first has gone after 3 s";
    step(6);
    EXPECT_TRUE(bursts().empty());
}

} // namespace
