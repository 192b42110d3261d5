// The base of timed actions. An action runs on one target node; the
// ActionManager steps it once a frame with the frame's dt, starting on the
// first update after it was run, until isDone(). Interval actions map their
// elapsed time to t in 0..1 and call update(t); instant actions do their work
// in the step that reaches them. Actions are owned by the ActionManager while
// they run, and by their parent action (Sequence, Repeat ...) when nested.
#pragma once

#include <memory>

namespace engine {

class Node;

class Action {
public:
    static constexpr int INVALID_TAG = -1;

    virtual ~Action() = default;
    // A fresh, unstarted copy of the action as it was created (no run state).
    virtual std::unique_ptr<Action> clone() const = 0;

    // Also clears the stopped state, so a parent may run a child again.
    virtual void startWithTarget(Node* target) {
        target_ = target;
        stopped_ = false;
    }
    // Called when the action is done and when it is removed early; only the
    // first call after a start counts. A composite checks isStopped() after
    // each child returns, so a call-back that stops its own running action
    // keeps the later children from running in the same step.
    void stop() {
        if (!stopped_) {
            stopped_ = true;
            onStop();
        }
    }
    bool isStopped() const { return stopped_; }
    virtual bool isDone() const = 0;
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1.
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    // Stops nested actions. It may run inside the target's destructor, so it
    // must touch neither the target nor the ActionManager.
    virtual void onStop() {}

    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
    bool stopped_ = false;
};

// An action with a known duration in seconds (0 for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }
    std::unique_ptr<FiniteTimeAction> cloneFinite() const {
        return std::unique_ptr<FiniteTimeAction>(static_cast<FiniteTimeAction*>(clone().release()));
    }

    // Advances by dt and returns the time left over once the action is done
    // (0 while it still runs), so a Sequence can hand the rest to the next.
    virtual float stepAndCarry(float dt) = 0;

protected:
    float duration_ = 0.0f;
};

} // namespace engine
