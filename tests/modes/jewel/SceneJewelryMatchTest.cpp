// Landing, matching and scoring: which jewels vanish, in which order and at
// which pace, what each adds and shows, the combo sounds, the falls into the
// gaps and a cascade after the settling pause.
#include "support/JewelSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::combo;
using testsupport::kBack;

class SceneJewelryMatch : public testsupport::JewelSceneFixture {
protected:
    // The cells marked for removal, as "column,row".
    std::vector<std::string> marked() const {
        std::vector<std::string> out;
        for (int r = 11; r >= 0; --r) {
            for (int c = 0; c < 8; ++c) {
                if (jewel->arrItems.at(c, r)->isEat) {
                    EXPECT_TRUE(jewel->wellMarks.at(c, r));
                    out.push_back(std::to_string(c) + "," + std::to_string(r));
                }
            }
        }
        return out;
    }
};

// The piece's bottom jewel completes a line of three in row 0. Each jewel
// adds 20 k and its text says so: +20, +40, +60, 120 in all.
TEST_F(SceneJewelryMatch, ALineOfThreeVanishesJewelByJewelForOneHundredAndTwenty) {
    start();
    setWell({"11......"});
    setPiece({2, 1}, {1, 2, 3});
    stepUntilLanded();
    EXPECT_EQ(jewel->status, SceneJewelry::statusEat);
    EXPECT_EQ(sounds(), std::vector<std::string>{combo(1)});
    EXPECT_EQ(marked(), (std::vector<std::string>{"0,0", "1,0", "2,0"}));
    EXPECT_EQ(jewel->numEat, 0);

    // One jewel per 0.08 s (every fifth frame), the leftmost first.
    const int scores[] = {20, 60, 120};
    for (int k = 0; k < 3; ++k) {
        step(4);
        EXPECT_EQ(jewel->numEat, k);
        step(1);
        EXPECT_EQ(jewel->numEat, k + 1);
        EXPECT_FALSE(jewel->arrItems.at(k, 0)->isVisible());
        EXPECT_FALSE(jewel->arrItems.at(k, 0)->isEat);
        EXPECT_NE(jewel->arrItems.at(k, 0)->spriteDead, nullptr);
        EXPECT_EQ(jewel->score, scores[k]);
    }
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"+20", "+40", "+60"}));
    EXPECT_EQ(mismatch(), "");
    // The step after the last finds none left: the jewels above fall.
    step(4);
    EXPECT_EQ(jewel->status, SceneJewelry::statusEat);
    step(1);
    EXPECT_EQ(jewel->status, SceneJewelry::statusDown);

    // Two falls in column 2, one per 0.03 s, each sliding over 0.3 s.
    step(2);
    EXPECT_EQ(well()[11], "..2.....");
    EXPECT_EQ(well()[10], "........");
    EXPECT_EQ(well()[9], "..3.....");
    EXPECT_TRUE(jewel->arrItems.at(2, 0)->isVisible());
    EXPECT_NEAR(jewel->arrItems.at(2, 0)->getPositionY(), 280, 1) << "starts where it was";
    step(2);
    EXPECT_EQ(well()[9], "........");
    EXPECT_EQ(well()[10], "..3.....");
    EXPECT_EQ(mismatch(), "");
    // The settling pause, then a pass that finds nothing: the next piece.
    step(29);
    EXPECT_EQ(jewel->status, SceneJewelry::statusDown);
    step(1);
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    EXPECT_EQ(piece(), SceneJewelry::pointEnter);
    EXPECT_EQ(sounds(), std::vector<std::string>{kBack});
    EXPECT_EQ(jewel->arrItems.at(2, 0)->getPosition(), engine::Vec2(264, 200));

    // The counter rolls up one point a frame, ten a frame while far behind.
    stepUntil([&] { return jewel->scoreShow == 120; });
    EXPECT_EQ(jewel->labelScore->getString(), "000120");
    EXPECT_EQ(jewel->scoreMax, 120);
    EXPECT_EQ(jewel->labelScoreMax->getString(), "000120");
}

// A block the rules would not leave in the well, matched by the pass of an
// unrelated landing: four centres, combo 2, top row first.
TEST_F(SceneJewelryMatch, ATwoByTwoBlockVanishesWholeWithComboTwo) {
    start();
    setWell({".....44.", ".....44."});
    setPiece({0, 1}, {1, 2, 3});
    stepUntilLanded();
    EXPECT_EQ(sounds(), std::vector<std::string>{combo(2)});
    EXPECT_EQ(marked(), (std::vector<std::string>{"5,1", "6,1", "5,0", "6,0"}));
    step(20);
    EXPECT_EQ(jewel->numEat, 4);
    EXPECT_EQ(jewel->score, 200);
    EXPECT_EQ(floatingTexts(), (std::vector<std::string>{"+20", "+40", "+60", "+80"}));
    EXPECT_EQ(well()[10], "2.......");
    EXPECT_EQ(well()[11], "1.......");
}

TEST_F(SceneJewelryMatch, CentresChooseTheComboSound) {
    struct Case {
        std::vector<std::string> well;
        std::string sound;
    };
    const Case cases[] = {
        {{"....444."}, combo(1)},
        {{"...4444."}, combo(1)},
        {{"..44444."}, combo(1)},
        {{".....44.", ".....44."}, combo(2)},
        {{"4444444."}, combo(3)},
        {{"...4....", "..444...", "...4...."}, combo(1)},
        {{"....44..", "....44..", "....44.."}, combo(4)},
        {{"4.4.4...", ".4.4.4.."}, kBack},
    };
    for (const Case& c : cases) {
        start();
        setWell(c.well);
        setPiece({7, 6}, {1, 2, 3});
        jewel->sendStatusEat();
        EXPECT_EQ(sounds(), std::vector<std::string>{c.sound}) << c.well[0];
    }
}

TEST_F(SceneJewelryMatch, JewelsTouchingOnlyAtCornersStay) {
    start();
    setWell({".1......", "1.1....."});
    setPiece({1, 2}, {2, 1, 3});
    stepUntilLanded();
    EXPECT_EQ(sounds(), std::vector<std::string>{kBack});
    EXPECT_EQ(jewel->status, SceneJewelry::statusTouch);
    EXPECT_EQ(jewel->score, 0);
    EXPECT_EQ(well()[8], ".3......");
    EXPECT_EQ(well()[9], ".1......");
    EXPECT_EQ(well()[10], ".2......");
    EXPECT_EQ(well()[11], "1.1.....");
}

// The 1s of row 0 vanish; the piece's 5 falls beside two more 5s and, after
// the pause, those three vanish too, numEat counting from 1 again.
TEST_F(SceneJewelryMatch, AMatchFormedByTheFallVanishesAfterThePause) {
    start();
    setWell({"11.55..."});
    setPiece({2, 1}, {1, 5, 3});
    stepUntilLanded();
    EXPECT_EQ(sounds(), std::vector<std::string>{combo(1)});
    stepUntilStatus(SceneJewelry::statusDown);
    EXPECT_EQ(jewel->score, 120);
    // Two falls at frames 2 and 4, then the pass at frame 34.
    int frames = stepUntilStatus(SceneJewelry::statusEat);
    EXPECT_EQ(frames, 34);
    EXPECT_EQ(well()[11], "..555...");
    EXPECT_EQ(sounds(), std::vector<std::string>{combo(1)});
    EXPECT_EQ(jewel->numEat, 0);
    stepUntilStatus(SceneJewelry::statusDown);
    EXPECT_EQ(jewel->numEat, 3);
    EXPECT_EQ(jewel->score, 240);
    EXPECT_EQ(floatingTexts(),
              (std::vector<std::string>{"+20", "+40", "+60", "+20", "+40", "+60"}));
    stepUntilStatus(SceneJewelry::statusTouch);
    EXPECT_EQ(well()[11], "..3.....");
    EXPECT_EQ(sounds(), std::vector<std::string>{kBack});
    EXPECT_EQ(mismatch(), "");
}

// The floating text grows, holds and rises, and is gone after 1.2 s.
TEST_F(SceneJewelryMatch, AFloatingTextRisesFromItsJewelAndLeaves) {
    start();
    setWell({"11......"});
    setPiece({2, 1}, {1, 2, 3});
    stepUntilLanded();
    step(5);
    ASSERT_EQ(floatingTexts(), std::vector<std::string>{"+20"});
    const engine::Label* label = nullptr;
    for (const auto& child : jewel->getChildren()) {
        if (auto* l = dynamic_cast<engine::Label*>(child.get()); l && l->getString() == "+20") {
            label = l;
        }
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getPosition(), engine::Vec2(104, 200));
    EXPECT_EQ(label->getLocalZOrder(), 4);
    auto shown = [&] {
        std::vector<std::string> texts = floatingTexts();
        return std::find(texts.begin(), texts.end(), "+20") != texts.end();
    };
    step(71);
    EXPECT_TRUE(shown());
    step(1);
    EXPECT_FALSE(shown());
}

} // namespace
