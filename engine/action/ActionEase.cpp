/*
 * Starts and stops the inner action along with the wrapper, whose own clock drives it through
 * eased progress values.
 */
#include "engine/action/ActionEase.h"

namespace engine {

// The base is initialised before inner_, so the duration is read before the pointer is moved away;
// inner must not be null.
ActionEase::ActionEase(std::unique_ptr<ActionInterval> inner)
    : ActionInterval(inner->getDuration()), inner_(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    inner_->update(ease(t));
}

void ActionEase::onStop() {
    inner_->stop();
}

} // namespace engine
