// Runs a chain of links one after another: the links of a sequence, or the
// rounds of a repeat (one action run again). A link starts when it is
// reached (the first when the chain starts), from the target's values at
// that moment. Time left over when a link ends goes to the next in the same
// step, and links that take no time run in the step that reaches them.
#pragma once

#include "engine/action/ActionInterval.h"

#include <cstddef>

namespace engine {

class ActionChain : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    float stepAndCarry(float dt) override;
    void update(float t) override { advanceTo(t); }

protected:
    ActionChain() : ActionInterval(0.0f) {}

    virtual size_t linkCount() const = 0;
    virtual FiniteTimeAction& link(size_t index) = 0;

    void onStop() override;

private:
    size_t current_ = 0;
};

} // namespace engine
