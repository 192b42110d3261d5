// Layers and scenes fill the design frame and are placed by their
// bottom-left corner, though they scale and turn about their centre.
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Checks where layers and scenes land and which layer a scene reports as its main one. The
// placement test compares bounding boxes of a free-standing layer, scene and plain node, before
// and after moving and scaling them. The other two work in the fixture's running scene, through
// world coordinates and child order.
class LayerTest : public testsupport::EngineFixture {};

void expectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.getMinX(), expected.getMinX(), 1e-3);
    EXPECT_NEAR(actual.getMinY(), expected.getMinY(), 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

TEST_F(LayerTest, LayerAndSceneArePlacedByTheirBottomLeftCorner) {
    EXPECT_EQ(director()->getWinSize(), Size(768, 1280));
    auto layer = Layer::create();
    auto scene = Scene::create();
    // The casts give both list entries the one type the loop needs. Inside this test the local
    // scene hides the fixture's scene().
    for (Node* n : {static_cast<Node*>(layer.get()), static_cast<Node*>(scene.get())}) {
        SCOPED_TRACE(n->getClassName());
        EXPECT_TRUE(n->isIgnoreAnchorPointForPosition());
        EXPECT_EQ(n->getContentSize(), Size(768, 1280));
        expectRect(n->getBoundingBox(), {0, 0, 768, 1280});
        n->setPosition(10, 20);
        expectRect(n->getBoundingBox(), {10, 20, 768, 1280});
        // Scale turns about the centre all the same.
        n->setPosition(0, 0);
        // The centre stays at (384, 640) while the size halves to 384 x 640, so the corner moves
        // to (384 - 192, 640 - 320) = (192, 320).
        n->setScale(0.5f);
        expectRect(n->getBoundingBox(), {192, 320, 384, 640});
    }
    // A plain node of the same size and anchor is placed by its centre.
    auto node = Node::create();
    node->setContentSize({768, 1280});
    node->setAnchorPoint({0.5f, 0.5f});
    expectRect(node->getBoundingBox(), {-384, -640, 768, 1280});
    // The loop left the layer at half scale; it has to be full size again to match the plain node.
    layer->setScale(1);
    layer->setIgnoreAnchorPointForPosition(false);
    expectRect(layer->getBoundingBox(), {-384, -640, 768, 1280});
}

TEST_F(LayerTest, SceneSpaceIsWorldSpace) {
    auto* layer = scene()->addChild(Layer::create());
    Node* child = layer->addChild(Node::create());
    child->setPosition(100, 200);
    // The result equals the child's own position, so neither the scene nor the layer adds an
    // offset for its centre anchor.
    Vec2 world = child->convertToWorldSpace({0, 0});
    EXPECT_NEAR(world.x, 100, 1e-4);
    EXPECT_NEAR(world.y, 200, 1e-4);
}

TEST_F(LayerTest, MainLayerIsTheFirstLayerChildOfTheScene) {
    // Nothing here registers a name for this class, yet the test expects "TitleLayer" back, so
    // renaming the class means changing that string too.
    class TitleLayer : public Layer {};
    EXPECT_EQ(scene()->getMainLayer(), nullptr);
    EXPECT_EQ(scene()->getMainLayerClassName(), "");
    // A plain node comes first among the children but is not a layer, so the name stays empty.
    scene()->addChild(Node::create());
    EXPECT_EQ(scene()->getMainLayerClassName(), "");
    Node* title = scene()->addChild(std::make_unique<TitleLayer>());
    // A second layer, added later, must not take over from the first.
    scene()->addChild(Layer::create());
    EXPECT_EQ(scene()->getMainLayer(), title);
    EXPECT_EQ(scene()->getMainLayerClassName(), "TitleLayer");
}

} // namespace
