#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseBounceIn.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "support/ActionFixture.h"

#include <functional>

namespace {

using namespace engine;
using tests::ActionFixture;

class EaseTest : public ActionFixture {};

using MakeEase = std::function<std::unique_ptr<ActionEase>(std::unique_ptr<ActionInterval>)>;

struct Curve {
    const char* name;
    MakeEase make;
    float (*curve)(float);
};

const Curve curves[] = {
    {"EaseBounceOut", [](auto inner) { return EaseBounceOut::create(std::move(inner)); },
     EaseBounceOut::curve},
    {"EaseBounceIn", [](auto inner) { return EaseBounceIn::create(std::move(inner)); },
     EaseBounceIn::curve},
    {"EaseBackOut", [](auto inner) { return EaseBackOut::create(std::move(inner)); },
     EaseBackOut::curve},
    {"EaseBackIn", [](auto inner) { return EaseBackIn::create(std::move(inner)); },
     EaseBackIn::curve},
};

const Curve& curveNamed(const std::string& name) {
    for (const Curve& c : curves) {
        if (name == c.name) {
            return c;
        }
    }
    throw std::invalid_argument(name);
}

// The eased progress as the inner action applies it: a move from x = 0 to
// x = 1 puts the node at x = ease(t).
float easedAt(Node* node, const Curve& curve, float t) {
    node->setPosition(0, 0);
    auto eased = curve.make(MoveTo::create(1.0f, {1, 0}));
    eased->startWithTarget(node);
    eased->update(t);
    return node->getPositionX();
}

TEST_F(EaseTest, EndPointsAreExact) {
    Node* node = addNode();
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(easedAt(node, c, 0.0f), 0.0f);
        EXPECT_EQ(easedAt(node, c, 1.0f), 1.0f);
    }
}

// One point in every piece of the bounce, and the back curves' dip and
// overshoot.
TEST_F(EaseTest, FollowsTheKnownCurve) {
    struct Case {
        const char* curve;
        float t;
        float expected;
    };
    const Case cases[] = {
        {"EaseBounceOut", 0.25f, 0.47265625f}, {"EaseBounceOut", 1.0f / 2.75f, 1.0f},
        {"EaseBounceOut", 0.5f, 0.765625f},    {"EaseBounceOut", 0.8f, 0.94f},
        {"EaseBounceOut", 0.95f, 0.98453125f}, {"EaseBounceIn", 0.5f, 0.234375f},
        {"EaseBounceIn", 0.75f, 0.52734375f},  {"EaseBackOut", 0.5f, 1.0876975f},
        {"EaseBackIn", 0.5f, -0.0876975f},     {"EaseBackIn", 0.25f, -0.0641365625f},
    };
    Node* node = addNode();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.curve) + " at " + std::to_string(c.t));
        EXPECT_NEAR(easedAt(node, curveNamed(c.curve), c.t), c.expected, 1e-5f);
    }
}

// Run by the manager, an easing keeps its inner action's timing: midway on
// frame 30, exactly at the end on frame 60, and no later.
TEST_F(EaseTest, RunsInItsInnerActionsTime) {
    for (const Curve& c : curves) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        node->setPosition(100, 0);
        node->runAction(c.make(MoveBy::create(1.0f, {1000, 0})));
        frames(30);
        EXPECT_NEAR(node->getPositionX(), 100.0f + 1000.0f * c.curve(0.5f), 0.05f);
        frames(29);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
        frames(1);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(node->getPosition(), Vec2(1100, 0));
    }
}

// A back-out fade passes its end on the way: the byte clamps at 255 rather
// than wrapping round to a faint value.
TEST_F(EaseTest, OvershootClampsOpacity) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(EaseBackOut::create(FadeTo::create(1.0f, 250)));
    frames(30);
    EXPECT_EQ(node->getOpacity(), 255);
    frames(30);
    EXPECT_EQ(node->getOpacity(), 250);
}

// Over a composite an easing only drives forward: the sequence's call-back
// runs once, even though back-out passes 1 and comes back, and the move
// ends where it would without the easing.
TEST_F(EaseTest, DrivesASequenceForwardOnly) {
    Node* node = addNode();
    node->runAction(
        EaseBackOut::create(Sequence::create(MoveBy::create(0.5f, {50, 0}), mark("end"))));
    EXPECT_EQ(framesUntilIdle(node), 30);
    EXPECT_EQ(log_.size(), 1u);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
}

} // namespace
