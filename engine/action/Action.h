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
    virtual std::unique_ptr<Action> clone() const = 0;

    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() {}
    virtual bool isDone() const = 0;
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    // Applies progress t in 0..1.
    virtual void update(float t) = 0;

    Node* getTarget() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Node* target_ = nullptr;

private:
    int tag_ = INVALID_TAG;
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
