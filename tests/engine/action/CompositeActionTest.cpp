// Composite actions: the order in which sequences, spawns and repeats reach
// their children and call-backs, and call-backs that tear down their own
// node or the whole scene while the action manager is stepping.
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "support/ActionFixture.h"

#include <gmock/gmock.h>

namespace {

using namespace engine;
using testing::ElementsAre;
using tests::ActionFixture;

class CompositeActionTest : public ActionFixture {};

TEST_F(CompositeActionTest, SequenceReachesEachChildWhenTheOnesBeforeItHaveEnded) {
    Node* node = addNode();
    node->runAction(Sequence::create(mark("a"), DelayTime::create(0.5f), mark("b"),
                                     DelayTime::create(0.25f), mark("c")));
    EXPECT_EQ(framesUntilIdle(node), 45);
    EXPECT_THAT(log_, ElementsAre("a@1", "b@30", "c@45"));
}

TEST_F(CompositeActionTest, SpawnRunsItsChildrenTogetherForTheLongestOne) {
    Node* node = addNode();
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, {30, 0}), FadeTo::create(1.0f, 0), mark("spawned")),
        mark("after")));
    frames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    EXPECT_GT(node->getOpacity(), 0);
    EXPECT_EQ(framesUntilIdle(node), 60);
    EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_THAT(log_, ElementsAre("spawned@1", "after@60"));
}

TEST_F(CompositeActionTest, RepeatRunsItsActionAfreshEachTime) {
    Node* node = addNode();
    node->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), mark("r")), 3));
    EXPECT_EQ(framesUntilIdle(node), 45);
    EXPECT_THAT(log_, ElementsAre("r@15", "r@30", "r@45"));
    EXPECT_EQ(node->getPosition(), Vec2(30, 0)) << "each pass moves from where the last ended";
}

TEST_F(CompositeActionTest, RepeatForeverGoesOnUntilTheNodeStopsItsActions) {
    Node* node = addNode();
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), mark("f"))));
    frames(120);
    EXPECT_THAT(log_, ElementsAre("f@30", "f@60", "f@90", "f@120"));
    node->stopAllActions();
    frames(60);
    EXPECT_EQ(log_.size(), 4u);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// The node goes away inside its own action; the rest of the sequence must
// not run, and nothing may touch the node once it has been released.
TEST_F(CompositeActionTest, ACallBackThatRemovesItsOwnNodeEndsItsSequence) {
    Node* node = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.1f),
                                     CallFunc::create([node] { node->removeFromParent(); }),
                                     mark("after")));
    frames(6);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
    frames(10);
    EXPECT_TRUE(log_.empty());
}

TEST_F(CompositeActionTest, RemoveSelfTakesTheNodeOffItsParentWhenReached) {
    Node* node = addNode();
    Node* sibling = addNode();
    node->runAction(Sequence::create(DelayTime::create(0.25f), RemoveSelf::create()));
    frames(14);
    EXPECT_EQ(scene()->getChildrenCount(), 2u);
    frames(1);
    ASSERT_EQ(scene()->getChildrenCount(), 1u);
    EXPECT_EQ(scene()->getChildren()[0].get(), sibling);
}

// A call-back replaces the scene that owns it: the swap waits for the frame
// boundary, the old scene and its nodes are destroyed then, and the new one
// runs from the next frame.
TEST_F(CompositeActionTest, ACallBackThatReplacesTheSceneSwapsAtTheFrameBoundary) {
    Scene* old = scene();
    Node* node = addNode();
    Scene* next = nullptr;
    node->runAction(Sequence::create(CallFunc::create([&next] {
                                         auto scene = Scene::create();
                                         next = scene.get();
                                         Director::getInstance()->replaceScene(std::move(scene));
                                     }),
                                     mark("same frame")));
    frames(1);
    EXPECT_NE(scene(), old);
    EXPECT_EQ(scene(), next);
    EXPECT_THAT(log_, ElementsAre("same frame@1")) << "the old scene finishes its frame";
    frames(1);
    EXPECT_EQ(log_.size(), 1u);
}

} // namespace
