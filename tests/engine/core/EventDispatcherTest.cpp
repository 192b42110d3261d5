// Touch delivery: which listeners see a touch, in what order, and what a
// claim, a swallow or a hidden ancestor changes; and the back key.
#include "engine/core/EventDispatcher.h"

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <string>
#include <vector>

namespace {

using engine::EventListenerKeyboard;
using engine::EventListenerTouchOneByOne;
using engine::KeyCode;
using engine::Node;
using engine::Touch;
using testing::ElementsAre;

// Every listener made here writes to the one log as it is called, and a test compares the whole
// list, so a missing, extra or misplaced call fails it. Listeners hang on nodes of the fixture's
// scene, which makes a node's place in the tree what decides its turn.
class EventDispatcherTest : public testsupport::EngineFixture {
protected:
    // A node at z `z` under `parent` with a listener that logs "name:phase"
    // and claims (and maybe swallows) every touch that begins.
    Node* listen(const std::string& name, Node* parent, int z, bool claim, bool swallow) {
        // The tree owns the new node; the raw pointer handed back is good only while the node
        // stays in it.
        Node* node = parent->addChild(Node::create(), z);
        auto l = std::make_unique<EventListenerTouchOneByOne>();
        l->setSwallowTouches(swallow);
        // The name is captured by copy, since the listener goes on being called after this
        // function has returned and its argument may be gone.
        l->onTouchBegan = [this, name, claim](Touch*) {
            log.push_back(name + ":began");
            return claim;
        };
        // These three log whatever `claim` was, so a touch that went on to a listener which had
        // refused it would show as an extra entry.
        l->onTouchMoved = [this, name](Touch*) { log.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*) { log.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*) { log.push_back(name + ":cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(std::move(l), node);
        return node;
    }
    engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    // One whole touch under the default id. A listener that claims it logs three entries: began,
    // moved, ended.
    void touch() {
        touchDown({10, 10});
        touchMove({12, 10});
        touchUp({12, 10});
    }

    // In order of delivery over all listeners; a test that checks in two stages clears it in
    // between.
    std::vector<std::string> log;
};

TEST_F(EventDispatcherTest, TopMostFirstAndASwallowHidesTheTouchFromTheRest) {
    // Added in the order z 0, 5, 1, so neither the order of insertion nor its reverse would put
    // "top" first; only z does.
    listen("bottom", scene(), 0, true, false);
    listen("top", scene(), 5, true, true);
    listen("middle", scene(), 1, true, false);
    touch();
    EXPECT_THAT(log, ElementsAre("top:began", "top:moved", "top:ended"));
}

TEST_F(EventDispatcherTest, EveryClaimerBelowANonSwallowingListenerGetsTheTouch) {
    listen("bottom", scene(), 0, true, false);
    // Swallowing is switched on here but the claim is refused, so "bottom" still hears the touch
    // begin. Three begans, then two moves and two ends from the claimers, make the seven entries.
    listen("passer", scene(), 2, false, true);
    listen("top", scene(), 3, true, false);
    touch();
    EXPECT_THAT(log, ElementsAre("top:began", "passer:began", "bottom:began", "top:moved",
                                 "bottom:moved", "top:ended", "bottom:ended"))
        << "a listener that does not claim neither swallows nor hears the rest";
}

TEST_F(EventDispatcherTest, EqualZGoesByInsertionAndChildrenAboveTheirParent) {
    Node* parent = listen("parent", scene(), 0, true, false);
    listen("first", scene(), 1, true, false);
    listen("second", scene(), 1, true, false);
    // The child's z of 0 counts only among its parent's children: it comes before the parent but
    // after both siblings of z 1, which lie above the parent's whole subtree.
    listen("child", parent, 0, true, false);
    touchDown({0, 0});
    EXPECT_THAT(log, ElementsAre("second:began", "first:began", "child:began", "parent:began"));
}

TEST_F(EventDispatcherTest, AHiddenNodeOrAncestorKeepsItsListenersOut) {
    // The panel has no listener of its own; hiding it must silence the button beneath it, whose
    // own visible flag is never touched.
    Node* panel = scene()->addChild(Node::create(), 10);
    listen("button", panel, 0, true, true);
    Node* self = listen("hidden", scene(), 5, true, true);
    listen("scene", scene(), 0, true, false);
    panel->setVisible(false);
    self->setVisible(false);
    touchDown({0, 0});
    EXPECT_THAT(log, ElementsAre("scene:began"));
    panel->setVisible(true);
    log.clear();
    // Touch 0 was never lifted, so this one takes another id. The button, under z 10, now comes
    // first and swallows it, which keeps "scene" out of the log.
    touchDown({0, 0}, 1);
    EXPECT_THAT(log, ElementsAre("button:began"));
}

// Visibility has to be looked at when a listener's turn comes, not once before the first is
// called: "below" is still visible when the touch arrives and hidden by the time it would be
// asked.
TEST_F(EventDispatcherTest, AListenerHiddenByOneAboveItDuringTheSameBeganIsSkipped) {
    Node* below = listen("below", scene(), 0, true, true);
    auto closer = std::make_unique<EventListenerTouchOneByOne>();
    closer->onTouchBegan = [below](Touch*) {
        below->setVisible(false);
        // Not claiming leaves the touch free to go on, so the empty log can come only from the
        // hiding.
        return false;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(closer),
                                                         scene()->addChild(Node::create(), 1));
    touchDown({0, 0});
    EXPECT_TRUE(log.empty());
}

TEST_F(EventDispatcherTest, AClaimerRemovedDuringTheTouchHearsNoMore) {
    Node* top = listen("top", scene(), 1, true, false);
    listen("bottom", scene(), 0, true, false);
    touchDown({0, 0});
    // Both listeners have claimed the touch by now. Taking one away must leave the other's claim
    // whole, so "bottom" still gets its end. `top` is not used again after this.
    top->removeFromParent();
    step();
    touchUp({0, 0});
    EXPECT_THAT(log, ElementsAre("top:began", "bottom:began", "bottom:ended"));
}

TEST_F(EventDispatcherTest, CancellingEndsEveryTouchInProgress) {
    listen("a", scene(), 0, true, false);
    touchDown({0, 0}, 0);
    // One listener can hold several touches at once; each id is claimed by itself and so cancelled
    // by itself, giving two cancelled entries.
    touchDown({5, 5}, 1);
    dispatcher()->cancelAllTouches();
    EXPECT_EQ(dispatcher()->getActiveTouchCount(), 0u);
    // The finger lifts after its touch was cancelled: no ended entry may follow, and the log stays
    // at four.
    touchUp({0, 0}, 0);
    EXPECT_THAT(log, ElementsAre("a:began", "a:began", "a:cancelled", "a:cancelled"));
}

TEST_F(EventDispatcherTest, TheBackKeyReachesEveryKeyboardListenerOfTheRunningScene) {
    int heard = 0;
    for (int i = 0; i < 2; ++i) {
        auto l = std::make_unique<EventListenerKeyboard>();
        // Adds 1 for the back key and 0 for another. The reference is to a local, so no key may be
        // dispatched once the test body is over.
        l->onKeyReleased = [&heard](KeyCode key) { heard += key == KeyCode::Back; };
        dispatcher()->addEventListenerWithSceneGraphPriority(std::move(l),
                                                             scene()->addChild(Node::create()));
    }
    dispatcher()->dispatchKeyReleased(KeyCode::Back);
    EXPECT_EQ(heard, 2);
}

TEST_F(EventDispatcherTest, AKeyPressReachesOnlyTheListenersOfPresses) {
    std::vector<engine::KeyPress> pressed;
    int released = 0;
    auto presses = std::make_unique<EventListenerKeyboard>();
    // Each of the two listeners sets only one handler, so a press must also pass over a listener
    // that has none for it.
    presses->onKeyPressed = [&pressed](const engine::KeyPress& p) { pressed.push_back(p); };
    auto releases = std::make_unique<EventListenerKeyboard>();
    releases->onKeyReleased = [&released](KeyCode) { ++released; };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(presses),
                                                         scene()->addChild(Node::create()));
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(releases),
                                                         scene()->addChild(Node::create()));
    dispatcher()->dispatchKeyPressed({KeyCode::Z, engine::keymod::kCtrl});
    EXPECT_EQ(released, 0);
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_TRUE(pressed[0].is(KeyCode::Z, engine::keymod::kCtrl));
    // The modifiers must match exactly: with none named, Z means Z alone, and Ctrl+Z is not taken
    // for it.
    EXPECT_FALSE(pressed[0].is(KeyCode::Z));
}

TEST_F(EventDispatcherTest, ATouchKeepsTheSourceItBeganWith) {
    std::vector<bool> mouse;
    auto l = std::make_unique<EventListenerTouchOneByOne>();
    l->onTouchBegan = [&mouse](Touch* t) {
        mouse.push_back(t->isMouse());
        return true;
    };
    l->onTouchEnded = [&mouse](Touch* t) { mouse.push_back(t->isMouse()); };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(l),
                                                         scene()->addChild(Node::create()));
    touchDown({0, 0}, 0, engine::TouchSource::Mouse);
    // No source is given on lifting, so the second true can come only from what the touch kept
    // since it began.
    touchUp({0, 0}, 0);
    // The same id again without a source: the mouse of the touch before must not cling to the id.
    touchDown({0, 0}, 0);
    touchUp({0, 0}, 0);
    EXPECT_THAT(mouse, ElementsAre(true, true, false, false));
}

// A held subtree hears no new touch and no key; a touch it claimed before
// goes on to its end. Its sibling above is not held.
TEST_F(EventDispatcherTest, AHeldSubtreeHearsNothingNewButEndsItsTouch) {
    Node* game = scene()->addChild(Node::create(), 0);
    listen("board", game, 0, true, false);
    int keys = 0;
    auto k = std::make_unique<EventListenerKeyboard>();
    k->onKeyPressed = [&keys](const engine::KeyPress&) { ++keys; };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(k), game);
    touchDown({0, 0}, 0);
    game->setHeld(true);
    // Added once touch 0 is under way, so it has no claim on that touch and logs only the began of
    // touch 1.
    listen("card", scene(), 1, true, true);
    touchUp({0, 0}, 0);
    touchDown({0, 0}, 1);
    dispatcher()->dispatchKeyPressed({KeyCode::Enter});
    EXPECT_THAT(log, ElementsAre("board:began", "board:ended", "card:began"));
    EXPECT_EQ(keys, 0);
    // Holding does not unregister: the same key listener hears the next press without being added
    // again, and the count goes from 0 to 1.
    game->setHeld(false);
    dispatcher()->dispatchKeyPressed({KeyCode::Enter});
    EXPECT_EQ(keys, 1);
}

} // namespace
