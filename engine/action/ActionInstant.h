// The base of actions that take no time: duration 0, the work done once by
// update() in the first step that reaches the action, then done. In a
// Sequence that step may be the one in which the previous child ended.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override { stepAndCarry(dt); }
    // Does the work and passes all of dt on.
    float stepAndCarry(float dt) override;

protected:
    ActionInstant() = default;

private:
    bool done_ = false;
};

} // namespace engine
