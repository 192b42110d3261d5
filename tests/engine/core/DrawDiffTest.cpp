// What changed between two frames' draw lists, built from real scene trees:
// a moved node gives exactly its old and new bounds, a faded or re-pictured
// one its bounds twice, a node that appears or goes its own bounds, and a
// frame that draws the same gives nothing at all; the quads before the
// first change are counted.
#include "engine/core/DrawDiff.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using engine::DrawDiff;
using engine::Rect;
using engine::RenderQueue;
using engine::Sprite;

class DrawDiffTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        pieces.clear();
        auto back = Sprite::create("back.png");
        back->setTexture(testsupport::blankTexture(768, 1280, 1));
        back->setAnchorPoint({0, 0});
        scene()->addChild(std::move(back));
        for (int i = 0; i < 3; ++i) {
            auto s = Sprite::create("piece.png");
            s->setTexture(testsupport::blankTexture(40, 20, 2));
            s->setPosition(100.0f + 200.0f * i, 300.0f);
            pieces.push_back(s.get());
            scene()->addChild(std::move(s));
        }
        before = draw();
    }

    DrawDiff afterChange() { return DrawDiff::between(before, draw()); }

    RenderQueue before;
    std::vector<Sprite*> pieces;
};

TEST_F(DrawDiffTest, TheSamePictureGivesNothing) {
    step(30);
    DrawDiff diff = afterChange();
    EXPECT_TRUE(diff.same);
    EXPECT_TRUE(diff.rects.empty());
    // Moving there and back is the same picture too.
    pieces[1]->setPosition(0, 0);
    pieces[1]->setPosition(300, 300);
    EXPECT_TRUE(afterChange().same);
}

TEST_F(DrawDiffTest, OneMovingNodeGivesExactlyItsOldAndNewRectangles) {
    pieces[1]->setPosition(320, 350);
    DrawDiff diff = afterChange();
    EXPECT_FALSE(diff.same);
    EXPECT_EQ(diff.rects, (std::vector<Rect>{{280, 290, 40, 20}, {300, 340, 40, 20}}));
}

TEST_F(DrawDiffTest, ChangesInPlaceGiveTheirBoundsAndNothingElse) {
    struct Case {
        const char* name;
        void (*change)(Sprite*);
    };
    const Case cases[] = {
        {"fade", [](Sprite* s) { s->setOpacity(100); }},
        {"tint",
         [](Sprite* s) {
             s->setColor({255, 0, 0});
         }},
        {"picture", [](Sprite* s) { s->setTexture(testsupport::blankTexture(40, 20, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(pieces[2]);
        DrawDiff diff = afterChange();
        EXPECT_FALSE(diff.same);
        EXPECT_EQ(diff.rects, (std::vector<Rect>{{480, 290, 40, 20}, {480, 290, 40, 20}}));
        TearDown();
    }
}

TEST_F(DrawDiffTest, ANodeThatAppearsOrGoesGivesItsBounds) {
    pieces[0]->setVisible(false);
    EXPECT_EQ(afterChange().rects, (std::vector<Rect>{{80, 290, 40, 20}}));
    before = draw();
    pieces[0]->setVisible(true);
    EXPECT_EQ(afterChange().rects, (std::vector<Rect>{{80, 290, 40, 20}}));
}

TEST_F(DrawDiffTest, NodesThatSwapPlacesInTheDrawingOrderChange) {
    // Same quads, other order: where they overlap the picture differs.
    pieces[0]->setPosition(110, 305);
    before = draw();
    pieces[0]->setLocalZOrder(5);
    DrawDiff diff = afterChange();
    EXPECT_FALSE(diff.same);
    ASSERT_FALSE(diff.rects.empty());
    bool coversFirst = false;
    for (const Rect& r : diff.rects) {
        coversFirst = coversFirst || r == Rect(90, 295, 40, 20);
    }
    EXPECT_TRUE(coversFirst);
}

TEST_F(DrawDiffTest, TheQuadsBeforeTheFirstChangeAreCounted) {
    // The backdrop is quad 0 and the pieces 1 to 3.
    struct Case {
        const char* name;
        void (*change)(std::vector<Sprite*>&);
        size_t firstChanged;
    };
    const Case cases[] = {
        {"the middle piece moved", [](auto& p) { p[1]->setPosition(320, 350); }, 2},
        {"the last piece faded", [](auto& p) { p[2]->setOpacity(100); }, 3},
        {"the first piece gone", [](auto& p) { p[0]->setVisible(false); }, 1},
        {"a piece drawn last", [](auto& p) { p[0]->setLocalZOrder(5); }, 1},
        {"a piece added",
         [](auto& p) {
             auto s = Sprite::create("piece.png");
             s->setTexture(testsupport::blankTexture(40, 20, 3));
             p[0]->getParent()->addChild(std::move(s));
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(pieces);
        DrawDiff diff = afterChange();
        EXPECT_FALSE(diff.same);
        EXPECT_EQ(diff.firstChanged, c.firstChanged);
        TearDown();
    }
}

} // namespace
