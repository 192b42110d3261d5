#include "engine/action/Repeat.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> action, int times) {
    if (!action) {
        return nullptr;
    }
    return std::make_unique<Repeat>(std::move(action), times);
}

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> action, int times)
    : ActionInterval(0.0f), inner_(std::move(action)), times_(std::max(0, times)) {
    duration_ = inner_->getDuration() * static_cast<float>(times_);
}

std::unique_ptr<Action> Repeat::clone() const {
    return create(inner_->cloneFinite(), times_);
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    count_ = 0;
    if (times_ > 0) {
        inner_->startWithTarget(target);
    }
}

float Repeat::stepAndCarry(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += dt;
    float left = dt;
    while (count_ < times_) {
        left = inner_->stepAndCarry(left);
        // Stopped from a call-back of the inner action: no further round.
        if (isStopped() || !inner_->isDone()) {
            return 0.0f;
        }
        inner_->stop();
        if (++count_ < times_) {
            inner_->startWithTarget(target_);
        }
    }
    done_ = true;
    return left;
}

void Repeat::onStop() {
    inner_->stop();
}

} // namespace engine
