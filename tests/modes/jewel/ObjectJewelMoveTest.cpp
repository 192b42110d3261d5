// A piece of three jewels: its holder and jewels, the colours a fresh
// process deals, loading and cycling colours.
#include "modes/jewel/ObjectJewelMove.h"

#include "engine/scene/Scene.h"
#include "modes/jewel/ObjectJewel.h"
#include "support/EngineFixture.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

namespace {

class ObjectJewelMoveTest : public testsupport::EngineFixture {
protected:
    // The base sets up first because the piece is created on its scene. The generator belongs to
    // the whole process, so it is put back before each test; draws made by an earlier test would
    // otherwise shift the colours expected here.
    void SetUp() override {
        EngineFixture::SetUp();
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
        piece = ObjectJewelMove::create(scene());
    }

    // Reads the colours from the three jewels, bottom first, and not from arrColor, so a test can
    // tell whether the two agree. A hidden jewel fails the test as well.
    PieceColours shown() const {
        PieceColours colours{};
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(piece->arrItemJewel[i]->isVisible()) << i;
            colours[i] = piece->arrItemJewel[i]->indexColor;
        }
        return colours;
    }

    ObjectJewelMove* piece = nullptr;
};

TEST_F(ObjectJewelMoveTest, AHiddenHolderWithThreeJewelsStackedInIt) {
    EXPECT_FALSE(piece->isVisible());
    EXPECT_EQ(piece->getFileName(), "jewelry/a.png");
    EXPECT_EQ(piece->getLocalZOrder(), 1);
    EXPECT_EQ(piece->nodeParent, scene());
    // The jewels stand 80 apart inside the holder, at heights 40, 120 and 200, with index 0 at the
    // bottom.
    for (int i = 0; i < 3; ++i) {
        ObjectJewel* jewel = piece->arrItemJewel[i];
        ASSERT_NE(jewel, nullptr);
        EXPECT_EQ(jewel->getParent(), piece);
        EXPECT_EQ(jewel->nodeParent, piece);
        EXPECT_EQ(jewel->getPosition(), engine::Vec2(40, 40 + 80 * i));
        EXPECT_FALSE(jewel->isVisible());
    }
}

// lrand48 from its start gives 0, 2116118, 89401895, 379337186, 782977366:
// colours 0, 2, 5, then 2, 4 for the next piece.
TEST_F(ObjectJewelMoveTest, NewColoursAreTheGeneratorsDrawsFromTheBottomUp) {
    // Each colour is the draw modulo 6: 2116118 leaves 2 and 89401895 leaves 5. The second piece
    // carries on from the fourth draw.
    piece->setNewJewel();
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(piece->arrColor, (PieceColours{0, 2, 5}));
    EXPECT_EQ(shown(), piece->arrColor);
    piece->setNewJewel();
    EXPECT_EQ(piece->arrColor[0], 2);
    EXPECT_EQ(piece->arrColor[1], 4);
}

TEST_F(ObjectJewelMoveTest, ThreeDifferentColoursInEveryPiece) {
    for (int i = 0; i < 2000; ++i) {
        piece->setNewJewel();
        // A set drops repeats, so three entries mean three different colours. It is also sorted,
        // so its first and last entries bound the colours to 0 to 5.
        std::set<int> colours(piece->arrColor.begin(), piece->arrColor.end());
        ASSERT_EQ(colours.size(), 3u) << "piece " << i;
        ASSERT_LT(*colours.rbegin(), 6);
        ASSERT_GE(*colours.begin(), 0);
    }
}

TEST_F(ObjectJewelMoveTest, LoadingShowsTheColoursAndACycleMovesThemDown) {
    piece->loadNewJewel({3, 1, 4});
    EXPECT_TRUE(piece->isVisible());
    EXPECT_EQ(shown(), (PieceColours{3, 1, 4}));
    // The bottom colour 3 goes to the top, and the top jewel must change its picture too: files
    // are numbered from 1, so colour 3 is 4.png.
    piece->refreshJewel();
    EXPECT_EQ(piece->arrColor, (PieceColours{1, 4, 3}));
    EXPECT_EQ(shown(), (PieceColours{1, 4, 3}));
    EXPECT_EQ(piece->arrItemJewel[2]->getFileName(), "jewelry/4.png");
}

} // namespace
