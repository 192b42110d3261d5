#include "engine/action/ActionInterval.h"

#include <algorithm>

namespace engine {

ActionInterval::ActionInterval(float duration) {
    duration_ = std::max(0.0f, duration);
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0.0f;
    done_ = false;
}

float ActionInterval::stepAndCarry(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += dt;
    if (elapsed_ >= duration_ - TIME_TOLERANCE) {
        done_ = true;
        update(1.0f);
        return std::max(0.0f, elapsed_ - duration_);
    }
    // Here duration_ > TIME_TOLERANCE, so the division is safe.
    update(std::min(1.0f, elapsed_ / duration_));
    return 0.0f;
}

void ActionInterval::advanceTo(float t) {
    if (done_) {
        return;
    }
    if (t >= 1.0f) {
        // Float sums over a long composite may fall short of the tolerance;
        // a second more than the remaining time makes every child finish.
        stepAndCarry(duration_ - elapsed_ + 1.0f);
        return;
    }
    float time = t * duration_;
    if (time > elapsed_) {
        stepAndCarry(time - elapsed_);
    }
}

} // namespace engine
