// The base of actions that take time: each step adds its dt to the elapsed
// seconds and calls update(min(1, elapsed / duration)). Timing rules: the
// first step after an action starts already counts its dt (the ActionManager
// steps an action from the first update after it was run), so a 1 s action
// run between frames ends on the 60th 1/60 s update; elapsed time within
// TIME_TOLERANCE of the duration counts as done, so a float sum of 60 x 1/60
// cannot cost a 61st step; a duration of 0 ends in its first step with
// update(1). A finished action hands the rest of its last dt to its parent.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ActionInterval : public FiniteTimeAction {
public:
    static constexpr float TIME_TOLERANCE = 1e-4f;

    std::unique_ptr<ActionInterval> cloneInterval() const {
        return std::unique_ptr<ActionInterval>(static_cast<ActionInterval*>(clone().release()));
    }

    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override { stepAndCarry(dt); }
    float stepAndCarry(float dt) override;
    float getElapsed() const { return elapsed_; }

protected:
    explicit ActionInterval(float duration);

    // update(t) of a composite, whose progress lives in its children: runs
    // them forward to t of the duration. Never backward, as a call-back that
    // ran cannot be taken back; an easing that dips below a value it reached
    // holds the composite there instead.
    void advanceTo(float t);

    float elapsed_ = 0.0f;
    bool done_ = false;
};

} // namespace engine
