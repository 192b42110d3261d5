#include "engine/action/ActionChain.h"

namespace engine {

void ActionChain::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    if (linkCount() > 0) {
        link(0).startWithTarget(target);
    }
}

float ActionChain::stepAndCarry(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += dt;
    float left = dt;
    while (current_ < linkCount()) {
        FiniteTimeAction& child = link(current_);
        left = child.stepAndCarry(left);
        // A call-back in the link may have stopped this chain (its target's
        // actions stopped, or the target removed): nothing more of it may
        // run, and the target may be on its way out.
        if (isStopped() || !child.isDone()) {
            return 0.0f;
        }
        child.stop();
        if (++current_ < linkCount()) {
            link(current_).startWithTarget(target_);
        }
    }
    done_ = true;
    return left;
}

void ActionChain::onStop() {
    if (current_ < linkCount()) {
        link(current_).stop();
    }
}

} // namespace engine
