/*
 * Checks how timed actions spend their duration and what they leave on the node. Most tests run an
 * action on a node and step the fixture frame by frame, at 60 frames to the second, then read the
 * node back. The carry test starts its actions by hand and calls stepAndCarry itself, which lets
 * it choose step sizes that frames cannot give. Midway values are compared with a small tolerance,
 * end values exactly.
 */
#include "engine/action/ActionInterval.h"

#include "engine/action/DelayTime.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "support/ActionFixture.h"

#include <functional>
#include <vector>

namespace {

using namespace engine;
using tests::ActionFixture;

class ActionIntervalTest : public ActionFixture {};

// The frame on which an action of each duration ends, run between frames.
// Float sums of 1/60 land a hair off n/60; the tolerance must absorb that
// both ways, also over long waits.
TEST_F(ActionIntervalTest, EndsOnTheFrameWhereItsDurationIsReached) {
    struct Case {
        float duration;
        int frame;
    };
    // The frame is the duration times 60, rounded up: 0.02 s is 1.2 frames and so ends on frame 2.
    // A zero duration still needs one frame.
    for (Case c : {Case{0.0f, 1}, Case{1.0f / 60.0f, 1}, Case{0.02f, 2}, Case{0.35f, 21},
                   Case{0.5f, 30}, Case{1.0f, 60}, Case{2.5f, 150}, Case{10.0f, 600}}) {
        SCOPED_TRACE(c.duration);
        Node* node = addNode();
        // The frame count runs on from case to case and framesUntilIdle answers in that count, so
        // each case subtracts its own start.
        int start = frame_;
        node->runAction(DelayTime::create(c.duration));
        EXPECT_EQ(framesUntilIdle(node) - start, c.frame);
    }
}

// Midway (30 of 60 frames) and at the end of a 1 s action, from the values
// the target had when the action was run.
TEST_F(ActionIntervalTest, InterpolatesFromTheStartValuesToExactEnds) {
    using Values = std::vector<float>;
    struct Case {
        const char* name;
        std::function<void(Node*)> prepare;
        // A function rather than an action, because runAction takes ownership of what it is given.
        std::function<std::unique_ptr<Action>()> make;
        std::function<Values(const Node*)> read;
        Values middle;
        Values end;
    };
    auto position = [](const Node* n) { return Values{n->getPositionX(), n->getPositionY()}; };
    auto scale = [](const Node* n) { return Values{n->getScaleX(), n->getScaleY()}; };
    auto opacity = [](const Node* n) { return Values{static_cast<float>(n->getOpacity())}; };
    // Each middle is halfway from the prepared start to the end: for MoveTo, x goes from 10.3 to
    // 110.1 and passes 60.2. The fades start at 1 and 254 so that halfway is a whole number, 128
    // and 127, and does not hang on rounding.
    const Case cases[] = {
        {"MoveTo",
         [](Node* n) { n->setPosition(10.3f, 20.7f); },
         [] {
             return MoveTo::create(1.0f, {110.1f, -20.9f});
         },
         position,
         {60.2f, -0.1f},
         {110.1f, -20.9f}},
        {"MoveBy",
         [](Node* n) { n->setPosition(10, 20); },
         [] {
             // An offset from the start: (10, 20) plus (100, -40) ends at (110, -20), and half of
             // it gives (60, 0).
             return MoveBy::create(1.0f, {100, -40});
         },
         position,
         {60, 0},
         {110, -20}},
        {"ScaleTo uniform",
         [](Node* n) { n->setScale(1.0f, 0.5f); },
         [] { return ScaleTo::create(1.0f, 3.0f); },
         scale,
         {2.0f, 1.75f},
         {3.0f, 3.0f}},
        {"ScaleTo per axis",
         [](Node* n) { n->setScale(2.0f, 1.0f); },
         [] { return ScaleTo::create(1.0f, 0.0f, 0.7f); },
         scale,
         {1.0f, 0.85f},
         {0.0f, 0.7f}},
        {"FadeTo",
         [](Node* n) { n->setOpacity(255); },
         [] { return FadeTo::create(1.0f, 55); },
         opacity,
         {155},
         {55}},
        {"FadeIn",
         [](Node* n) { n->setOpacity(1); },
         [] { return FadeIn::create(1.0f); },
         opacity,
         {128},
         {255}},
        {"FadeOut",
         [](Node* n) { n->setOpacity(254); },
         [] { return FadeOut::create(1.0f); },
         opacity,
         {127},
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = addNode();
        c.prepare(node);
        node->runAction(c.make());
        frames(30);
        Values middle = c.read(node);
        // Guards the loop below, which indexes both lists by the size of one.
        ASSERT_EQ(middle.size(), c.middle.size());
        for (size_t i = 0; i < middle.size(); ++i) {
            EXPECT_NEAR(middle[i], c.middle[i], 1e-3f) << "value " << i;
        }
        frames(30);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        // No tolerance here: the action must land on its end value itself, not on a sum of steps
        // that comes close to it.
        EXPECT_EQ(c.read(node), c.end);
    }
}

// Opacity is rounded to the nearest value, not cut: 100 x 1/60 is 1.67, 2/60
// gives 3.33.
TEST_F(ActionIntervalTest, FadeRoundsOpacityToTheNearestValue) {
    Node* node = addNode();
    node->setOpacity(0);
    node->runAction(FadeTo::create(1.0f, 100));
    frames(1);
    // Cutting 1.67 would give 1. The next frame rules out rounding up, which would turn 3.33 into
    // 4.
    EXPECT_EQ(node->getOpacity(), 2);
    frames(1);
    EXPECT_EQ(node->getOpacity(), 3);
}

TEST_F(ActionIntervalTest, ZeroDurationAppliesTheEndInTheFirstStep) {
    Node* node = addNode();
    node->setPosition(5, 5);
    node->runAction(MoveTo::create(0.0f, {40, 50}));
    EXPECT_EQ(node->getPosition(), Vec2(5, 5)) << "nothing happens before the first frame";
    // This single frame must both apply the end and finish the action.
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(40, 50));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionIntervalTest, HandsOnWhatIsLeftOfTheStepThatEndsIt) {
    Node* node = addNode();
    auto delay = DelayTime::create(1.0f);
    delay->startWithTarget(node);
    // A return of 0 does not tell whether the action goes on, so isDone is asked after each step.
    EXPECT_EQ(delay->stepAndCarry(0.75f), 0.0f);
    EXPECT_FALSE(delay->isDone());
    // 0.75 + 0.5 is 1.25, which leaves 0.25 beyond the duration of 1.
    EXPECT_FLOAT_EQ(delay->stepAndCarry(0.5f), 0.25f);
    EXPECT_TRUE(delay->isDone());
    // Within the tolerance short of the end: done, with nothing left over.
    auto shortOfIt = DelayTime::create(1.0f);
    shortOfIt->startWithTarget(node);
    // The step is 0.00005 short, yet the carry must be 0 and not negative.
    EXPECT_EQ(shortOfIt->stepAndCarry(0.99995f), 0.0f);
    EXPECT_TRUE(shortOfIt->isDone());
}

// A clone is a fresh copy: it starts from the values its own target has
// when it runs, whatever the original had done.
TEST_F(ActionIntervalTest, CloneStartsAfreshOnItsOwnTarget) {
    Node* first = addNode();
    Node* second = addNode();
    second->setPosition(100, 0);
    auto move = MoveBy::create(0.5f, {10, 0});
    // The action moves into the node's keeping; the returned pointer is used below only while the
    // action is still running.
    Action* original = first->runAction(std::move(move));
    frames(15);
    // Cloned halfway through the original's 30 frames. Had the clone kept the time already spent,
    // it would end 15 frames early.
    second->runAction(original->clone());
    frames(15);
    EXPECT_EQ(first->getPosition(), Vec2(10, 0));
    // 15 of the clone's own 30 frames have passed, so it is 5 on from its start at 100.
    EXPECT_NEAR(second->getPositionX(), 105.0f, 1e-3f);
    frames(15);
    EXPECT_EQ(second->getPosition(), Vec2(110, 0));
}

} // namespace
