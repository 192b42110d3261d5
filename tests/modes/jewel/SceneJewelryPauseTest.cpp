// The jewel scene under its overlays: opening the pause stores a new best,
// the back key and the pause button open it without a click, and nothing of
// the game moves on while the veil is up.
#include "engine/core/EventDispatcher.h"
#include "support/JewelSceneFixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::combo;

class SceneJewelryPause : public testsupport::JewelSceneFixture {};

TEST_F(SceneJewelryPause, OpeningThePauseStoresANewBestWithoutAClick) {
    start(100);
    jewel->score = 140;
    jewel->buttonPause();
    EXPECT_EQ(events(), (std::vector<std::string>{"store aaa6=140", "store flush"}));
    EXPECT_TRUE(jewel->layerDim->isVisible());
    step(30);
    director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back);
    step(30);
    EXPECT_FALSE(jewel->layerDim->isVisible());
    director()->getEventDispatcher()->dispatchKeyReleased(engine::KeyCode::Back);
    EXPECT_TRUE(jewel->layerDim->isVisible());
    EXPECT_EQ(events(), std::vector<std::string>{}) << "stored already, and never a click";
}

// Mid-removal: the marked jewels, the vanishing effect, the score roll and
// the clock all wait for the panel to close, then go on where they stopped.
TEST_F(SceneJewelryPause, EverythingWaitsWhileTheVeilIsUp) {
    start();
    setWell({"11......"});
    setPiece({2, 1}, {1, 2, 3});
    stepUntilLanded();
    step(7);
    ASSERT_EQ(jewel->numEat, 1);
    const ObjectJewel* first = jewel->arrItems.at(0, 0);
    ASSERT_NE(first->spriteDead, nullptr);
    const int effectFrame = first->indexDead;
    const int shown = jewel->scoreShow;
    const float clock = jewel->timeStatus;

    jewel->displayGamePause();
    step(300);
    EXPECT_EQ(jewel->numEat, 1);
    EXPECT_EQ(jewel->status, SceneJewelry::statusEat);
    EXPECT_EQ(first->indexDead, effectFrame);
    EXPECT_EQ(jewel->scoreShow, shown);
    EXPECT_FLOAT_EQ(jewel->timeStatus, clock);

    jewel->hiddenPause();
    // The veil goes at the end of the panel's 0.3 s slide.
    step(17);
    EXPECT_TRUE(jewel->layerDim->isVisible());
    // The frame it goes in runs the game again: three frames make the
    // 0.08 s.
    step(1);
    EXPECT_FALSE(jewel->layerDim->isVisible());
    step(1);
    EXPECT_EQ(jewel->numEat, 1);
    step(1);
    EXPECT_EQ(jewel->numEat, 2);
    EXPECT_EQ(sounds(), std::vector<std::string>{combo(1)});
}

} // namespace
