// Per-frame updates: their order, entries added or removed during a pass,
// updates held while a node is off stage or held, and actions stepping first.
#include "engine/core/Scheduler.h"

#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"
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
using ::testing::IsEmpty;

using Record = std::vector<std::string>;

// A node whose update() notes its name, then runs the test's code.
class Ticker : public Node {
public:
    // The record is kept by reference and shared by the tickers, actions and callbacks of a test,
    // so the order of its entries is the order in which they ran.
    Ticker(Record& record, std::string name) : record_(record), name_(std::move(name)) {}
    void update(float dt) override {
        EXPECT_FLOAT_EQ(dt, 1.0f / 60.0f);
        record_.push_back(name_);
        // The name is already noted here, so the record shows that this update ran even when the
        // code unschedules or removes nodes.
        if (then) {
            then();
        }
    }
    std::function<void()> then;

private:
    Record& record_;
    std::string name_;
};

// An action that never ends and notes each step.
class NotingAction : public Action {
public:
    NotingAction(Record& record, std::string name, std::function<void()> then = {})
        : record_(record), name_(std::move(name)), then_(std::move(then)) {}
    // The copy notes into the same record as its source and runs the same code.
    std::unique_ptr<Action> clone() const override {
        return std::make_unique<NotingAction>(record_, name_, then_);
    }
    // Since it never ends, an action missing from a frame was held or stopped, not finished.
    bool isDone() const override { return false; }
    // Noting happens here and not in update(), so the action shows up once for each time it is
    // stepped, whatever the time passed.
    void step(float) override {
        record_.push_back(name_);
        if (then_) {
            then_();
        }
    }
    void update(float) override {}

private:
    Record& record_;
    std::string name_;
    std::function<void()> then_;
};

class SchedulerTest : public testsupport::EngineFixture {
protected:
    // The scene owns the node and the pointer returned is only borrowed. Nothing is scheduled yet:
    // each test does that itself, so the order of the children and the order of scheduling can
    // differ.
    Ticker* ticker(const std::string& name) {
        return scene()->addChild(std::make_unique<Ticker>(record, name));
    }
    Scheduler* scheduler() const { return director()->getScheduler(); }
    // One frame's record.
    Record frame() {
        // Clearing first leaves only the entries of this one step in the copy returned.
        record.clear();
        step();
        return record;
    }

    Record record;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenInTheOrderTheyWereScheduled) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    Ticker* c = ticker("c");
    Ticker* d = ticker("d");
    // The nodes were added as a, b, c, d but are scheduled as c, a, d, b, so the expected order
    // cannot come from the scene's order of children.
    scheduler()->scheduleUpdate(c);
    scheduler()->scheduleUpdate(a);
    // A lower priority runs earlier: d at -1 precedes c and a at the default, and b at 1 comes
    // last.
    scheduler()->scheduleUpdate(d, -1);
    scheduler()->scheduleUpdate(b, 1);
    // The callback has d's priority and was scheduled after it, so it runs second: callbacks and
    // node updates share one order.
    scheduler()->schedule([this](float) { record.push_back("tick"); }, a, "tick", -1);
    // Scheduling again neither doubles an update nor moves it.
    scheduler()->scheduleUpdate(c);

    EXPECT_THAT(frame(), ElementsAre("d", "tick", "c", "a", "b"));
    EXPECT_THAT(frame(), ElementsAre("d", "tick", "c", "a", "b"));
}

TEST_F(SchedulerTest, EntriesAddedDuringAPassStartOnTheNextFrame) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    // While a runs, it adds b, whose place would still lie ahead in this pass, and a callback at
    // -10, whose place has gone by. Both have to wait; on the next frame the callback's priority
    // puts it before a.
    a->then = [&] {
        b->scheduleUpdate();
        scheduler()->schedule([this](float) { record.push_back("tick"); }, a, "tick", -10);
        a->then = nullptr;
    };
    a->scheduleUpdate();

    EXPECT_THAT(frame(), ElementsAre("a"));
    EXPECT_THAT(frame(), ElementsAre("tick", "a", "b"));
}

TEST_F(SchedulerTest, EntriesRemovedDuringAPassStopAtOnce) {
    struct Case {
        const char* name;
        std::function<void(Ticker* a, Ticker* b)> duringA;
        Record first, second;
    };
    // In each case a runs first and changes the schedule from inside its update. `first` is the
    // record of that same frame, `second` that of the frame after.
    const Case cases[] = {
        {"a stops itself", [](Ticker* a, Ticker*) { a->unscheduleUpdate(); }, {"a", "b"}, {"b"}},
        {"a stops b, later", [](Ticker*, Ticker* b) { b->unscheduleUpdate(); }, {"a"}, {"a"}},
        {"a stops all of b",
         [this](Ticker*, Ticker* b) { scheduler()->unscheduleAllForTarget(b); },
         {"a"},
         {"a"}},
        {"a stops b and restarts it",
         [](Ticker*, Ticker* b) {
             // The old entry is gone at once and the new one counts as added during the pass, so b
             // misses this frame and is back on the next.
             b->unscheduleUpdate();
             b->scheduleUpdate();
         },
         {"a"},
         {"a", "b"}},
        {"a removes b with cleanup",
         [](Ticker*, Ticker* b) { b->removeFromParent(); },
         {"a"},
         {"a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The nodes of the case before must go, or their updates would note into this case's
        // record.
        scene()->removeAllChildren();
        Ticker* a = ticker("a");
        Ticker* b = ticker("b");
        a->then = [&, a, b] {
            c.duringA(a, b);
            a->then = nullptr;
        };
        a->scheduleUpdate();
        b->scheduleUpdate();
        EXPECT_EQ(frame(), c.first);
        EXPECT_EQ(frame(), c.second);
    }
}

TEST_F(SchedulerTest, AnEarlierEntryStoppedByALaterOneRunsOutItsFrame) {
    Ticker* a = ticker("a");
    Ticker* b = ticker("b");
    // This code stays in place, so on the second frame b stops an update that is already stopped,
    // which has to change nothing.
    b->then = [&] { a->unscheduleUpdate(); };
    a->scheduleUpdate();
    b->scheduleUpdate();
    EXPECT_THAT(frame(), ElementsAre("a", "b"));
    EXPECT_THAT(frame(), ElementsAre("b"));
}

TEST_F(SchedulerTest, ACallbackMayReplaceItselfWhileItRuns) {
    Ticker* a = ticker("a");
    std::string words = "first call-back";
    scheduler()->schedule(
        [this, a, words](float) {
            // The same key and target replace the running entry. The new callback counts as added
            // during the pass, so "second" is first noted on the next frame.
            scheduler()->schedule([this](float) { record.push_back("second"); }, a, "k");
            // Its own captures are still there after it was replaced.
            record.push_back(words);
        },
        a, "k");
    EXPECT_THAT(frame(), ElementsAre("first call-back"));
    EXPECT_THAT(frame(), ElementsAre("second"));
    scheduler()->unschedule("k", a);
    EXPECT_FALSE(scheduler()->isScheduled("k", a));
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(SchedulerTest, UpdatesAndActionsOfANodeOffStageAreHeld) {
    // The node is scheduled and given an action before it has a parent. The raw pointer is taken
    // now because ownership moves to the scene further down.
    auto offStage = std::make_unique<Ticker>(record, "a");
    Ticker* a = offStage.get();
    a->scheduleUpdate();
    a->runAction(std::make_unique<NotingAction>(record, "action"));
    scheduler()->schedule([this](float) { record.push_back("tick"); }, a, "tick");
    EXPECT_THAT(frame(), IsEmpty());

    scene()->addChild(std::move(offStage));
    EXPECT_THAT(frame(), ElementsAre("action", "a", "tick"));

    // Detaching hands the node back with its update, action and callback still registered: once it
    // is added again all three run, with no new call to schedule them.
    std::unique_ptr<Node> detached = scene()->detachChild(a);
    EXPECT_THAT(frame(), IsEmpty());
    scene()->addChild(std::move(detached));
    EXPECT_THAT(frame(), ElementsAre("action", "a", "tick"));
}

// Holding a node stills its whole subtree, and letting go starts it again
// where it stood; a sibling runs on.
TEST_F(SchedulerTest, UpdatesAndActionsUnderAHeldNodeWait) {
    Node* game = scene()->addChild(Node::create());
    Ticker* child = game->addChild(std::make_unique<Ticker>(record, "child"));
    child->scheduleUpdate();
    child->runAction(std::make_unique<NotingAction>(record, "action"));
    ticker("sibling")->scheduleUpdate();
    // Only the parent is held; the child has to find that out through the tree.
    game->setHeld(true);
    EXPECT_TRUE(child->isHeldInTree());
    EXPECT_THAT(frame(), ElementsAre("sibling"));
    game->setHeld(false);
    EXPECT_THAT(frame(), ElementsAre("action", "child", "sibling"));
}

TEST_F(SchedulerTest, ActionsStepBeforeTheUpdatesOfTheFrame) {
    Ticker* a = ticker("a");
    a->scheduleUpdate();
    Ticker* b = ticker("b");
    b->scheduleUpdate();
    // b's action stops a's update: a is not updated in that same frame.
    b->runAction(std::make_unique<NotingAction>(record, "action", [&] { a->unscheduleUpdate(); }));
    // a was scheduled before b, so its name would be in the record had any update run ahead of the
    // actions.
    EXPECT_THAT(frame(), ElementsAre("action", "b"));
}

} // namespace
