// Every mode's board cell on the shared cell base, as one table: how each
// is made (hidden, its colour and first picture, its z-order, on its
// scene), what its dump entry holds, and, for the cells that slide into
// place, how long the slide takes and whether a new colour stops it.
#include "modes/kit/CellSprite.h"

#include "engine/scene/Scene.h"
#include "modes/block/ObjectItems.h"
#include "modes/colour/ObjectItemColor.h"
#include "modes/jewel/ObjectJewel.h"
#include "modes/lights/SceneLights.h"
#include "modes/line/ObjectLine.h"
#include "modes/pop/ObjectItemPop.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

// What a cell must look like straight after it is made, before any type is set. The colour and the
// picture are separate expectations: a jewel made with colour 4 still has the first picture, while
// a line ball made with 3 already shows pop/4.png.
struct CellCase {
    const char* name;
    // Makes the cell as a child of the given node and returns it as the shared base, so one loop
    // can check every mode. The tests do not delete what they get.
    std::function<CellSprite*(engine::Node*)> make;
    int colour;
    const char* picture;
    int z;
};

const CellCase kCells[] = {
    {"pop", [](engine::Node* p) { return ObjectItemPop::create(p); }, 0, "pop/1.png", 2},
    {"colour", [](engine::Node* p) { return ObjectItemColor::create(p); }, -1, "color/1.png", 2},
    {"jewel", [](engine::Node* p) { return ObjectJewel::create(p, 4); }, 4, "jewelry/1.png", 1},
    {"line", [](engine::Node* p) { return ObjectLine::create(p, 3); }, 3, "pop/4.png", 1},
    {"block", [](engine::Node* p) { return ObjectItems::create(p); }, -1, "newimg/1.png", 2},
    {"lights", [](engine::Node* p) { return LightCell::create(p); }, 0, "pop/1.png", 2},
};

// Only the cells that slide are listed. Colours count from 0 and pictures from 1, so colour 2
// shows picture 3.
struct SlideCase {
    const char* name;
    std::function<CellSprite*(engine::Node*)> make;
    // What colour 2 shows.
    const char* picture;
    int slideFrames;
    // Whether setType() during a slide leaves the cell where it is or lets it travel on to its
    // target.
    bool typeStopsMoves;
};

const SlideCase kSlides[] = {
    {"pop", [](engine::Node* p) { return ObjectItemPop::create(p); }, "pop/3.png", 12, true},
    {"colour", [](engine::Node* p) { return ObjectItemColor::create(p); }, "color/3.png", 12, true},
    {"jewel", [](engine::Node* p) { return ObjectJewel::create(p, 0); }, "jewelry/3.png", 18,
     false},
};

using CellSpriteTest = testsupport::EngineFixture;

TEST_F(CellSpriteTest, EachModesCellIsMadeHiddenOnItsSceneWithItsLook) {
    for (const CellCase& c : kCells) {
        SCOPED_TRACE(c.name);
        CellSprite* cell = c.make(scene());
        EXPECT_FALSE(cell->isVisible());
        EXPECT_EQ(cell->indexColor, c.colour);
        EXPECT_EQ(cell->getFileName(), c.picture);
        EXPECT_EQ(cell->getLocalZOrder(), c.z);
        EXPECT_EQ(cell->getParent(), scene());
        EXPECT_EQ(cell->nodeParent, scene());
        EXPECT_EQ(cell->spriteDead, nullptr);
        nlohmann::json entry;
        cell->dumpCell(entry);
        EXPECT_EQ(entry["indexColor"], c.colour);
        EXPECT_EQ(entry["visible"], false);
    }
}

TEST_F(CellSpriteTest, ACellSlidesOverItsModesTimeAndANewColourStopsItOnlyWhereItsLookSays) {
    const engine::Vec2 from{100.0f, 700.0f};
    const engine::Vec2 to{100.0f, 400.0f};
    for (const SlideCase& c : kSlides) {
        SCOPED_TRACE(c.name);
        CellSprite* cell = c.make(scene());
        // Shows the hidden cell, gives it its colour and puts it at the start of the slide at
        // once, before a single frame has run.
        cell->setTypeWithMove(2, from, to);
        EXPECT_TRUE(cell->isVisible());
        EXPECT_EQ(cell->indexColor, 2);
        EXPECT_EQ(cell->getFileName(), c.picture);
        EXPECT_EQ(cell->getPosition(), from);
        // Half of the way from 700 down to 400 is 550. The small tolerance is for this point only,
        // as the end of the slide must be exactly the target.
        step(c.slideFrames / 2);
        EXPECT_NEAR(cell->getPositionY(), 550.0f, 2.0f) << "half way at half the time";
        // Runs the frames that are left, so that the two steps add up to the whole slide for an
        // odd count too.
        step(c.slideFrames - c.slideFrames / 2);
        EXPECT_EQ(cell->getPosition(), to);

        // The same cell slides again, which puts it back at the start and shows that a finished
        // slide does not hinder the next.
        cell->setTypeWithMove(2, from, to);
        step(c.slideFrames / 2);
        const float stoppedAt = cell->getPositionY();
        cell->setType(1);
        // A whole slide's frames are more than the half still to go, so a cell that was not
        // stopped has surely arrived by now. The jewel therefore ends at 400, and the other two
        // stay at stoppedAt.
        step(c.slideFrames);
        EXPECT_EQ(cell->getPositionY(), c.typeStopsMoves ? stoppedAt : to.y);
    }
}

} // namespace
