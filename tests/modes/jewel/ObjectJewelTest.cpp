// A jewel of the well: its colours and visibility, its slide, and its
// vanishing effect frame by frame.
#include "modes/jewel/ObjectJewel.h"

#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class ObjectJewelTest : public testsupport::EngineFixture {
protected:
    // The place given here is the one where the slide ends and where the vanishing effect must
    // appear.
    ObjectJewel* make(int type = 0) {
        ObjectJewel* jewel = ObjectJewel::create(scene(), type);
        jewel->setPosition(344, 520);
        return jewel;
    }
};

// The type passed to create is only remembered in indexColor; neither picture nor visibility
// follows it until a type is set.
TEST_F(ObjectJewelTest, StartsHiddenShowingTheFirstPictureWhateverItsType) {
    ObjectJewel* jewel = make(4);
    EXPECT_EQ(jewel->indexColor, 4);
    EXPECT_FALSE(jewel->isVisible());
    EXPECT_EQ(jewel->getFileName(), "jewelry/1.png");
    EXPECT_EQ(jewel->getLocalZOrder(), 1);
    EXPECT_EQ(jewel->nodeParent, scene());
    EXPECT_EQ(jewel->spriteDead, nullptr);
}

TEST_F(ObjectJewelTest, ATypeShowsItsPictureAndANegativeOneHides) {
    ObjectJewel* jewel = make();
    for (int type = 0; type < 6; ++type) {
        jewel->setType(type);
        EXPECT_TRUE(jewel->isVisible());
        EXPECT_EQ(jewel->getFileName(), "jewelry/" + std::to_string(type + 1) + ".png");
    }
    // A negative type is stored as it is, so indexColor also tells that the cell is empty.
    jewel->setType(-1);
    EXPECT_FALSE(jewel->isVisible());
    EXPECT_EQ(jewel->indexColor, -1);
}

TEST_F(ObjectJewelTest, SlidesFromWhereItWasToItsPlaceInThreeTenthsOfASecond) {
    ObjectJewel* jewel = make();
    // The way is 320 long and takes 18 frames, so after nine the jewel is halfway, at 840 - 160 =
    // 680. The tolerance of 1 there leaves room for rounding in the summed frame times; the end
    // must be exact.
    jewel->setTypeWithMove(2, {344, 840}, {344, 520});
    EXPECT_TRUE(jewel->isVisible());
    EXPECT_EQ(jewel->getPosition(), engine::Vec2(344, 840));
    step(9);
    EXPECT_NEAR(jewel->getPositionY(), 680, 1);
    step(9);
    EXPECT_EQ(jewel->getPosition(), engine::Vec2(344, 520));
}

// The effect shows par/1.png to par/7.png, one frame per 0.06 s: a frame
// changes once more than 0.06 s has gathered, the surplus carried.
TEST_F(ObjectJewelTest, VanishingShowsSevenFramesThenLeaves) {
    ObjectJewel* jewel = make();
    jewel->setType(3);
    // Set by hand so that the check below shows runActionEat clearing it.
    jewel->isEat = true;
    jewel->runActionEat();
    EXPECT_FALSE(jewel->isVisible());
    EXPECT_FALSE(jewel->isEat);
    ASSERT_NE(jewel->spriteDead, nullptr);
    EXPECT_EQ(jewel->spriteDead->getParent(), scene());
    EXPECT_EQ(jewel->spriteDead->getLocalZOrder(), 4);
    EXPECT_EQ(jewel->spriteDead->getPosition(), engine::Vec2(344, 520));

    // The first picture is up as soon as the effect starts, before any update, so the list begins
    // with it and the loop adds only changes.
    std::vector<std::string> shown{jewel->spriteDead->getFileName()};
    int frames = 0;
    // spriteDead is null once the effect has left, which ends the loop; the limit of 100 stops a
    // run in which it never leaves.
    while (jewel->spriteDead && frames < 100) {
        jewel->updateSchedule(1.0f / 60.0f);
        ++frames;
        if (jewel->spriteDead && jewel->spriteDead->getFileName() != shown.back()) {
            shown.push_back(jewel->spriteDead->getFileName());
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"par/1.png", "par/2.png", "par/3.png", "par/4.png",
                                               "par/5.png", "par/6.png", "par/7.png"}));
    // 0.06 s is 3.6 frames: frame changes after 4, 8, 11, 15, 18, 22, 26.
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(jewel->spriteDead, nullptr);
}

TEST_F(ObjectJewelTest, ASecondVanishingWhileTheFirstRunsDoesNotRestartIt) {
    ObjectJewel* jewel = make();
    jewel->setType(1);
    jewel->runActionEat();
    // Eight updates are about 0.133 s, past two frame times of 0.06 s, so the effect is on index
    // 2, well short of its end.
    for (int i = 0; i < 8; ++i) {
        jewel->updateSchedule(1.0f / 60.0f);
    }
    engine::Sprite* effect = jewel->spriteDead;
    ASSERT_EQ(jewel->indexDead, 2);
    // Setting a type shows the jewel again while the old effect still runs. The second call must
    // hide it all the same, yet keep the same sprite and its index.
    jewel->setType(5);
    jewel->runActionEat();
    EXPECT_FALSE(jewel->isVisible());
    EXPECT_EQ(jewel->spriteDead, effect);
    EXPECT_EQ(jewel->indexDead, 2);
    EXPECT_EQ(scene()->getChildrenCount(), 2u) << "the jewel and one effect";
}

} // namespace
