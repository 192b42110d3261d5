/*
 * Drives one inner action round after round, restarting it on the same target whenever it
 * finishes.
 */
#include "engine/action/RepeatForever.h"

namespace engine {

std::unique_ptr<RepeatForever> RepeatForever::create(std::unique_ptr<FiniteTimeAction> action) {
    if (!action) {
        return nullptr;
    }
    return std::make_unique<RepeatForever>(std::move(action));
}

RepeatForever::RepeatForever(std::unique_ptr<FiniteTimeAction> action)
    : inner_(std::move(action)) {}

std::unique_ptr<Action> RepeatForever::clone() const {
    return create(inner_->cloneFinite());
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    float left = dt;
    for (;;) {
        float given = left;
        // With a fresh inner action of duration 0.25, dt = 0.625 carries 0.375, then 0.125, and
        // the third round uses that up.
        left = inner_->stepAndCarry(given);
        // The inner step may have stopped this action, in which case the inner one must not be
        // started again.
        if (isStopped() || !inner_->isDone()) {
            return;
        }
        inner_->stop();
        inner_->startWithTarget(target_);
        // A round that used no time would loop forever within this step.
        if (left >= given) {
            return;
        }
    }
}

void RepeatForever::onStop() {
    inner_->stop();
}

} // namespace engine
