// A sprite is one quad of its texture (or of a region of it), tinted; a file
// that cannot be loaded leaves an empty sprite that keeps its name.
#include "engine/scene/Sprite.h"

#include "engine/core/Texture.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

class SpriteTest : public testsupport::EngineFixture {};

TEST_F(SpriteTest, AMissingFileLeavesAnEmptySpriteThatKeepsItsName) {
    auto* sprite = scene()->addChild(Sprite::create("newimg/none.png"));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getFileName(), "newimg/none.png");
    EXPECT_EQ(draw().quadCount(), 0u);
}

TEST_F(SpriteTest, DrawsItsTextureRegionCentredOnItsPosition) {
    auto* sprite =
        scene()->addChild(Sprite::createWithTexture(testsupport::blankTexture(200, 100, 5)));
    EXPECT_EQ(sprite->getContentSize(), Size(200, 100));
    // A region in pixels from the top-left: the middle of the image.
    sprite->setTextureRect(Rect(50, 25, 100, 50));
    sprite->setPosition(300, 400);
    sprite->setColor({255, 128, 0});
    sprite->setOpacity(64);

    const RenderQueue& q = draw();
    ASSERT_EQ(q.quadCount(), 1u);
    EXPECT_EQ(q.batches()[0].texture, 5u);
    const Vertex& bottomLeft = q.vertices()[0];
    const Vertex& topRight = q.vertices()[3];
    EXPECT_EQ(bottomLeft.position, Vec2(250, 375));
    EXPECT_EQ(topRight.position, Vec2(350, 425));
    // v = 0 is the top of the image, so the bottom-left corner has the
    // larger v.
    EXPECT_EQ(bottomLeft.uv, Vec2(0.25f, 0.75f));
    EXPECT_EQ(topRight.uv, Vec2(0.75f, 0.25f));
    EXPECT_EQ(bottomLeft.color, Color4B(255, 128, 0, 64));
}

} // namespace
