// The node tree: z-order, tags, removal and deferred release, life on stage,
// transforms and spaces, and the draw list a visit produces.
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine;
using ::testing::ElementsAre;

// An action that never ends and does nothing: it only shows whether a node
// still has actions.
class IdleAction : public Action {
public:
    // The action carries no state, so a newly made one is a complete copy.
    std::unique_ptr<Action> clone() const override { return std::make_unique<IdleAction>(); }
    // Because it never reports an end, the action stays with its node until something removes it,
    // and a count of 0 in a test can only come from cleanup.
    bool isDone() const override { return false; }
    void step(float) override {}
    void update(float) override {}
};

// A node that reports its destruction and runs a test's code in update().
class Probe : public Node {
public:
    // The probe keeps a reference to the record and writes to it even from its destructor, so the
    // vector has to outlive the probe.
    explicit Probe(std::vector<std::string>& events, std::string name = "probe")
        : events_(events), name_(std::move(name)) {}
    // This body runs before the Node base is destroyed, and with it the children it owns. A
    // released parent therefore logs before its children do.
    ~Probe() override { events_.push_back(name_ + " released"); }
    // Logged before the children, so the record reads top-down.
    void onEnter() override {
        events_.push_back(name_ + " enter");
        // The base call passes the event on to the children. Without it a child of a probe would
        // neither start running nor log its own enter.
        Node::onEnter();
    }
    void onExit() override {
        events_.push_back(name_ + " exit");
        // As with entering, the base call reaches the children, so the record shows the parent's
        // exit ahead of theirs.
        Node::onExit();
    }
    void update(float) override {
        // Some tests schedule a probe without giving it any code, and calling an empty
        // std::function would throw.
        if (onUpdate) {
            onUpdate();
        }
    }
    std::function<void()> onUpdate;
    const std::string& name() const { return name_; }

private:
    std::vector<std::string>& events_;
    std::string name_;
};

std::vector<int> tagsInOrder(Node* parent) {
    // Sorting here makes the result independent of whether a visit has already put the children in
    // order.
    parent->sortAllChildren();
    std::vector<int> tags;
    for (const auto& c : parent->getChildren()) {
        tags.push_back(c->getTag());
    }
    return tags;
}

// GoogleTest calls TearDown before it destroys the fixture object, while the locals of a test body
// are gone by then. State that a probe needs up to its release therefore belongs here and not in
// the test.
class NodeTest : public testsupport::EngineFixture {
protected:
    // A member, so that probes still in the scene at TearDown can write to it.
    std::vector<std::string> events;
};

TEST_F(NodeTest, ChildrenSortByZThenInsertionAndResortWhenZChanges) {
    Node* parent = scene()->addChild(Node::create());
    for (int tag = 0; tag < 5; ++tag) {
        // Indexed by tag: tags 1 and 4 share z -1, tags 0 and 3 share z 0, and tag 2 has z 2.
        // Within each pair the lower tag was added first, which gives 1, 4, 0, 3, 2.
        const int z[] = {0, -1, 2, 0, -1};
        parent->addChild(Node::create(), z[tag], tag);
    }
    EXPECT_THAT(tagsInOrder(parent), ElementsAre(1, 4, 0, 3, 2));

    // A re-ordered node goes after the nodes already at its new z.
    parent->getChildByTag(0)->setLocalZOrder(2);
    // Tag 0 moves from z 0 to z 2, where tag 2 already is, and so lands behind it although it was
    // added to the parent earlier.
    EXPECT_THAT(tagsInOrder(parent), ElementsAre(1, 4, 3, 2, 0));
    parent->getChildByTag(2)->setLocalZOrder(-5);
    EXPECT_THAT(tagsInOrder(parent), ElementsAre(2, 1, 4, 3, 0));
    // Setting the z a node already has changes nothing.
    parent->getChildByTag(1)->setLocalZOrder(-1);
    // Had this counted as a re-order, tag 1 would have gone behind tag 4, its neighbour at z -1,
    // and the list would read 2, 4, 1, 3, 0.
    EXPECT_THAT(tagsInOrder(parent), ElementsAre(2, 1, 4, 3, 0));
}

TEST_F(NodeTest, GetChildByTagFindsTheFirstDirectChildWithTheTag) {
    Node* parent = scene()->addChild(Node::create());
    Node* first = parent->addChild(Node::create(), 0, 7);
    // Same z and same tag as the child before it, so only the order of insertion decides which of
    // the two the lookup returns.
    parent->addChild(Node::create(), 0, 7);
    Node* other = parent->addChild(Node::create(), 0, 8);
    other->addChild(Node::create(), 0, 9);

    EXPECT_EQ(parent->getChildByTag(7), first);
    EXPECT_EQ(parent->getChildByTag(8), other);
    EXPECT_EQ(parent->getChildByTag(9), nullptr) << "grandchildren are not searched";
    parent->removeChildByTag(8);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    // Three direct children less the one with tag 8. The grandchild with tag 9 leaves together
    // with its parent and was never part of this count.
    EXPECT_EQ(parent->getChildrenCount(), 2u);
}

TEST_F(NodeTest, RemovalWithCleanupStopsActionsAndUpdatesOfTheSubtree) {
    // Both runs share one scene and one record, so each begins by clearing the events and ends
    // with its nodes released.
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup ? "with cleanup" : "without cleanup");
        events.clear();
        auto* parent = scene()->addChild(std::make_unique<Probe>(events, "parent"));
        auto* child = parent->addChild(std::make_unique<Probe>(events, "child"));
        for (Node* n : {static_cast<Node*>(parent), static_cast<Node*>(child)}) {
            n->runAction(std::make_unique<IdleAction>());
            n->scheduleUpdate();
        }
        // Adding the probes to the running scene logged their enter events. Dropping those lets
        // the expected lists start at the removal.
        events.clear();
        // The raw pointers stay usable after this call because the release waits for the end of
        // the frame, and no frame runs until step() below.
        scene()->removeChild(parent, cleanup);

        // Off stage at once either way; released only after the frame.
        EXPECT_FALSE(parent->isRunning());
        EXPECT_FALSE(child->isRunning());
        EXPECT_EQ(parent->getParent(), nullptr);
        EXPECT_EQ(scene()->getChildrenCount(), 0u);
        for (Node* n : {static_cast<Node*>(parent), static_cast<Node*>(child)}) {
            // Cleanup reaches the child as well as the removed node. Without it the idle action
            // stays registered for both, even though neither is running any more.
            EXPECT_EQ(n->getNumberOfRunningActions(), cleanup ? 0u : 1u);
            EXPECT_EQ(director()->getScheduler()->isScheduled("", n), !cleanup);
        }
        EXPECT_THAT(events, ElementsAre("parent exit", "child exit"));
        step();
        // The parent's line comes first because the body of its destructor runs before the base
        // class lets go of the child.
        EXPECT_THAT(events,
                    ElementsAre("parent exit", "child exit", "parent released", "child released"));
    }
}

TEST_F(NodeTest, NodeRemovingItselfInItsUpdateLivesUntilTheFrameEnds) {
    auto* self = scene()->addChild(std::make_unique<Probe>(events, "self"));
    auto* later = scene()->addChild(std::make_unique<Probe>(events, "later"));
    self->onUpdate = [&] {
        // The code running here is stored in the node's own onUpdate. Releasing the node at once
        // would destroy the function in the middle of its call.
        self->removeFromParent();
        // Touching the node after its removal must be safe (ASan watches).
        self->setPosition(1, 2);
        events.push_back(self->name() + " still here");
    };
    later->onUpdate = [&] {
        // This runs after self has left the scene but within the same frame, so it shows that
        // other nodes can still read the removed one. std::to_string prints six decimals, hence
        // 1.000000 in the expected record.
        events.push_back("later sees " + std::to_string(self->getPositionX()));
    };
    // The expected record needs self to be updated before later, and this is the order in which
    // the two are scheduled.
    self->scheduleUpdate();
    later->scheduleUpdate();
    events.clear();

    step();
    EXPECT_THAT(events, ElementsAre("self exit", "self still here", "later sees 1.000000",
                                    "self released"));
    events.clear();
    // The callback of later reads self, which was released when the last frame ended. It has to
    // stop before another frame runs, or it would read freed memory.
    later->unscheduleUpdate();
    step();
    EXPECT_TRUE(events.empty()) << "the removed node is not updated again";
}

TEST_F(NodeTest, RemoveAllChildrenTakesEveryChildOffStage) {
    Node* parent = scene()->addChild(Node::create());
    for (const char* name : {"a", "b", "c"}) {
        parent->addChild(std::make_unique<Probe>(events, name));
    }
    events.clear();
    parent->removeAllChildren();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The children leave from the last to the first, the reverse of the order in which they were
    // added.
    EXPECT_THAT(events, ElementsAre("c exit", "b exit", "a exit"));
    step();
    // Three exits and three releases. Only the number is checked, so the order of release is left
    // open.
    EXPECT_EQ(events.size(), 6u);
}

TEST_F(NodeTest, RunningFollowsTheRunningTree) {
    auto parent = std::make_unique<Probe>(events, "parent");
    Node* child = parent->addChild(std::make_unique<Probe>(events, "child"));
    EXPECT_FALSE(child->isRunning()) << "a parent off stage does not start its children";
    EXPECT_TRUE(events.empty());

    // Ownership moves to the scene and leaves the unique_ptr empty, so the test goes on with the
    // raw pointer that addChild returns.
    Probe* onStage = scene()->addChild(std::move(parent));
    EXPECT_TRUE(onStage->isRunning());
    EXPECT_TRUE(child->isRunning());
    Node* late = onStage->addChild(std::make_unique<Probe>(events, "late"));
    EXPECT_TRUE(late->isRunning()) << "a child added to a running parent starts at once";
    EXPECT_THAT(events, ElementsAre("parent enter", "child enter", "late enter"));

    events.clear();
    // Unlike removeChild, this hands the ownership back to the caller. The nodes live as long as
    // this local does, and no release appears in the record below.
    std::unique_ptr<Node> detached = scene()->detachChild(onStage);
    EXPECT_FALSE(child->isRunning());
    EXPECT_FALSE(late->isRunning());
    EXPECT_THAT(events, ElementsAre("parent exit", "child exit", "late exit"));
}

// Opacity multiplies down the tree (scene, outer, inner, leaf). What
// getDisplayedOpacity reports must be what the draw list receives.
TEST_F(NodeTest, DisplayedOpacityCascadesAndMatchesTheDrawList) {
    struct Case {
        uint8_t outer, inner, leaf, expected;
    };
    // Each level multiplies by its parent's displayed value, divides by 255 and drops the
    // fraction, from the top down. For 50, 100, 200: 50 * 100 / 255 gives 19, then 19 * 200 / 255
    // gives 14; a single division at the end would give 15. For 100, 217, 3 the steps are 85 and
    // then exactly 1, so a product a hair too small would show as 0.
    const Case cases[] = {
        {255, 255, 255, 255}, {255, 255, 128, 128}, {128, 255, 255, 128}, {128, 128, 255, 64},
        {100, 217, 3, 1},     {50, 100, 200, 14},   {255, 0, 255, 0},
    };
    for (const Case& c : cases) {
        // The casts matter because a stream prints a uint8_t as a character, not as a number.
        SCOPED_TRACE(testing::Message()
                     << int(c.outer) << " " << int(c.inner) << " " << int(c.leaf));
        Node* outer = scene()->addChild(Node::create());
        Node* inner = outer->addChild(Node::create());
        // The leaf gets its own opacity from the alpha of its colour, not from setOpacity as the
        // two nodes above it do.
        auto* leaf = inner->addChild(LayerColor::create(Color4B(9, 9, 9, c.leaf), 10, 10));
        outer->setOpacity(c.outer);
        inner->setOpacity(c.inner);

        EXPECT_EQ(leaf->getDisplayedOpacity(), c.expected);
        const RenderQueue& q = draw();
        if (c.expected == 0) {
            EXPECT_EQ(q.quadCount(), 0u) << "a fully transparent node adds no quad";
        } else {
            ASSERT_EQ(q.quadCount(), 1u);
            EXPECT_EQ(q.vertices()[0].color.a, c.expected);
        }
        // The next case expects exactly one quad or none, so nothing of this one may stay on
        // stage.
        scene()->removeAllChildren();
    }
}

struct BoxCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits and underscores.
    const char* name;
    Vec2 anchor;
    Vec2 position;
    float scaleX, scaleY, rotation;
    Rect expected;
};

// GoogleTest finds this function by argument type and uses it to print a parameter. Otherwise it
// would fall back to dumping the bytes of the struct.
void PrintTo(const BoxCase& c, std::ostream* os) {
    *os << c.name;
}

class NodeBoundingBoxTest : public testsupport::EngineFixture,
                            public ::testing::WithParamInterface<BoxCase> {};

// A 100 x 50 node. Rotation is clockwise in degrees, about the anchor point.
TEST_P(NodeBoundingBoxTest, IsTheContentRectangleInTheParentsSpace) {
    const BoxCase& c = GetParam();
    // The node is never given a parent: its box follows from its own size, anchor, position, scale
    // and rotation alone.
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setAnchorPoint(c.anchor);
    node->setPosition(c.position);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), c.expected.getMinX(), 1e-3);
    EXPECT_NEAR(box.getMinY(), c.expected.getMinY(), 1e-3);
    EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
    EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// The corner is the position less the anchor's share of the scaled size: for ScaledAboutAnchor the
// size is 200 x 25, so x is 100 - 100 = 0 and y is 100 - 12.5 = 87.5. At 45 degrees a 200 x 100
// rectangle needs a box of (200 + 100) * 0.7071 = 212.132 on each side, centred on the anchor.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeBoundingBoxTest,
    ::testing::Values(
        BoxCase{"BottomLeftAnchor", {0, 0}, {10, 20}, 1, 1, 0, {10, 20, 100, 50}},
        BoxCase{"CentreAnchor", {0.5f, 0.5f}, {100, 100}, 1, 1, 0, {50, 75, 100, 50}},
        BoxCase{"TopRightAnchor", {1, 1}, {100, 100}, 1, 1, 0, {0, 50, 100, 50}},
        BoxCase{"ScaledAboutAnchor", {0.5f, 0.5f}, {100, 100}, 2, 0.5f, 0, {0, 87.5f, 200, 25}},
        BoxCase{"FlippedX", {0, 0}, {0, 0}, -1, 1, 0, {-100, 0, 100, 50}},
        BoxCase{"Rotated90AboutCentre", {0.5f, 0.5f}, {100, 100}, 1, 1, 90, {75, 50, 50, 100}},
        // Clockwise: the right edge swings down below the anchor.
        BoxCase{"Rotated90Clockwise", {0, 0}, {0, 0}, 1, 1, 90, {0, -100, 50, 100}},
        BoxCase{"Rotated180", {0, 0}, {0, 0}, 1, 1, 180, {-100, -50, 100, 50}},
        BoxCase{"Rotated45Scaled",
                {0.5f, 0.5f},
                {0, 0},
                2,
                2,
                45,
                {-106.066f, -106.066f, 212.132f, 212.132f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeTest, ConversionsGoThroughEveryAncestor) {
    // outer: 2x at (100, 100), bottom-left anchor; inner: at (10, 10) in
    // outer, turned 90 degrees clockwise about its bottom-left corner.
    Node* outer = scene()->addChild(Node::create());
    outer->setPosition(100, 100);
    outer->setScale(2);
    Node* inner = outer->addChild(Node::create());
    inner->setPosition(10, 10);
    inner->setRotation(90);

    // The clockwise quarter turn takes (1, 0) to (0, -1), and inner's position makes that (10, 9).
    // Outer doubles it to (20, 18) and adds (100, 100), which gives (120, 118).
    Vec2 world = inner->convertToWorldSpace({1, 0});
    EXPECT_NEAR(world.x, 120, 1e-4); // (10, 9) in outer
    EXPECT_NEAR(world.y, 118, 1e-4);
    Vec2 back = inner->convertToNodeSpace({120, 118});
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
}

TEST_F(NodeTest, ConversionsRoundTripThroughNestedScaledRotatedParents) {
    Node* a = scene()->addChild(Node::create());
    a->setContentSize({50, 50});
    a->setAnchorPoint({0.5f, 0.5f});
    a->setPosition(300, 400);
    a->setScale(2);
    a->setRotation(30);
    Node* b = a->addChild(Node::create());
    b->setContentSize({20, 10});
    b->setAnchorPoint({0, 1});
    b->setPosition(10, 5);
    // Uneven scale below a rotated parent makes the combined transform skewed, so adding up angles
    // and multiplying scales would not be enough to invert it.
    b->setScale(0.5f, 3);
    b->setRotation(-45);
    Node* c = b->addChild(Node::create());
    c->setContentSize({8, 8});
    c->setAnchorPoint({0.5f, 0.5f});
    c->setPosition(3, 4);
    c->setRotation(90);
    // A mirrored axis on top of the turn gives the transform a negative determinant, which the
    // inverse has to handle too.
    c->setScaleX(-1);

    for (Vec2 p : {Vec2(0, 0), Vec2(384, 640), Vec2(-20, 1000), Vec2(5.5f, -7.25f)}) {
        Vec2 local = c->convertToNodeSpace(p);
        Vec2 again = c->convertToWorldSpace(local);
        EXPECT_NEAR(again.x, p.x, 1e-2);
        EXPECT_NEAR(again.y, p.y, 1e-2);
        // The AR pair measures from the anchor point instead of the bottom-left corner, so it
        // needs a round trip of its own.
        Vec2 ar = c->convertToWorldSpaceAR(c->convertToNodeSpaceAR(p));
        EXPECT_NEAR(ar.x, p.x, 1e-2);
        EXPECT_NEAR(ar.y, p.y, 1e-2);
    }
    // The anchor point of a node sits at its position in the parent.
    Vec2 anchorInWorld = c->convertToWorldSpaceAR({0, 0});
    Vec2 positionInWorld = b->convertToWorldSpace(c->getPosition());
    EXPECT_NEAR(anchorInWorld.x, positionInWorld.x, 1e-3);
    EXPECT_NEAR(anchorInWorld.y, positionInWorld.y, 1e-3);
}

// Each node draws one 10 x 10 quad whose red channel names it.
LayerColor* addMarked(Node* parent, uint8_t id, int z) {
    // The alpha is 255 because a fully transparent node adds no quad and would be missing from the
    // list.
    return parent->addChild(LayerColor::create(Color4B(id, 0, 0, 255), 10, 10), z);
}

std::vector<int> drawnIds(const RenderQueue& q) {
    std::vector<int> ids;
    // A quad has four vertices of one colour, so the first of each four is enough to identify its
    // node.
    for (size_t i = 0; i < q.vertices().size(); i += 4) {
        ids.push_back(q.vertices()[i].color.r);
    }
    return ids;
}

TEST_F(NodeTest, VisitDrawsInZOrderWithNegativeChildrenBeforeTheirParent) {
    LayerColor* root = addMarked(scene(), 1, 0);
    addMarked(root, 2, 1);
    LayerColor* behind = addMarked(root, 3, -1);
    addMarked(behind, 4, -2);
    addMarked(behind, 5, 0);
    addMarked(root, 6, 0);
    addMarked(root, 7, -1);
    addMarked(scene(), 8, -1);

    // The scene draws 8 at z -1 before 1. Within 1, the negative children 3 and 7 come first in
    // order of insertion, then 1 itself, then 6 and 2. Node 3 follows the same rule inside its
    // turn: 4, 3, 5.
    EXPECT_THAT(drawnIds(draw()), ElementsAre(8, 4, 3, 5, 7, 1, 6, 2));
    behind->setLocalZOrder(3);
    // The subtree 4, 3, 5 moves as one block to the end of its parent's children and keeps its
    // inner order.
    EXPECT_THAT(drawnIds(draw()), ElementsAre(8, 7, 1, 6, 2, 4, 3, 5));
}

TEST_F(NodeTest, HiddenNodesDrawNothingOfTheirSubtree) {
    LayerColor* root = addMarked(scene(), 1, 0);
    LayerColor* hidden = addMarked(root, 2, 0);
    // One child at a negative z and one at a positive z, so both the part drawn before the hidden
    // node and the part drawn after it are covered.
    addMarked(hidden, 3, -1);
    addMarked(hidden, 4, 1);
    addMarked(root, 5, 0);

    hidden->setVisible(false);
    EXPECT_THAT(drawnIds(draw()), ElementsAre(1, 5));
    root->setVisible(false);
    EXPECT_EQ(draw().quadCount(), 0u);
}

} // namespace
