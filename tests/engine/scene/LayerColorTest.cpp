// A colour layer is one untextured quad of its colour and opacity.
#include "engine/scene/LayerColor.h"

#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Puts colour layers in the fixture's scene, draws a frame and reads the render queue back to
// check colour, opacity and corners. The vertices come in a fixed order, bottom-left first and
// top-right last, so those two corners are enough to pin an upright rectangle. The fixture adds
// nothing of its own and just names the group.
class LayerColorTest : public testsupport::EngineFixture {};

void expectAt(const Vertex& v, float x, float y) {
    EXPECT_NEAR(v.position.x, x, 1e-3);
    EXPECT_NEAR(v.position.y, y, 1e-3);
}

TEST_F(LayerColorTest, DrawsOneUntexturedQuadOfItsColourAndOpacity) {
    auto* layer = scene()->addChild(LayerColor::create(Color4B(10, 20, 30, 200), 100, 50));
    layer->setPosition(40, 60);
    // The fourth colour component, 200, becomes the node's opacity.
    EXPECT_EQ(layer->getOpacity(), 200);

    const RenderQueue& q = draw();
    ASSERT_EQ(q.quadCount(), 1u);
    ASSERT_EQ(q.batches().size(), 1u);
    EXPECT_EQ(q.batches()[0].texture, 0u);
    EXPECT_EQ(q.batches()[0].blend, BlendMode::Alpha);
    ASSERT_EQ(q.vertices().size(), 4u);
    for (const Vertex& v : q.vertices()) {
        EXPECT_EQ(v.color, Color4B(10, 20, 30, 200));
    }
    // Bottom-left, bottom-right, top-left, top-right.
    expectAt(q.vertices()[0], 40, 60);
    // The layer is 100 x 50 at (40, 60), so its right edge is at 140 and its top at 110.
    expectAt(q.vertices()[1], 140, 60);
    expectAt(q.vertices()[2], 40, 110);
    expectAt(q.vertices()[3], 140, 110);
}

TEST_F(LayerColorTest, FullScreenByDefaultAndFollowsItsParentsTransform) {
    auto* full = scene()->addChild(LayerColor::create(Color4B(0, 0, 0, 255)));
    EXPECT_EQ(full->getContentSize(), Size(768, 1280));
    // Hidden so that the layer under test is the one quad in the queue.
    full->setVisible(false);

    Node* parent = scene()->addChild(Node::create());
    parent->setPosition(100, 100);
    parent->setScale(2);
    parent->setOpacity(128);
    auto* layer = parent->addChild(LayerColor::create(Color4B(255, 0, 0, 255), 10, 10));
    // Changes just the three colour channels; the layer's own opacity stays 255 and the parent's
    // 128 brings the drawn alpha to 128.
    layer->setColor({0, 255, 0});

    const RenderQueue& q = draw();
    ASSERT_EQ(q.quadCount(), 1u);
    EXPECT_EQ(q.vertices()[0].color, Color4B(0, 255, 0, 128));
    expectAt(q.vertices()[0], 100, 100);
    // The parent's scale doubles the side of 10, so the far corner is at 100 + 2 * 10 = 120.
    expectAt(q.vertices()[3], 120, 120);
}

} // namespace
