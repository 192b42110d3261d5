/*
 * Interpolates x and y separately between a position read at the start and a stored end point. A
 * clone copies only the duration and end point.
 */
#include "engine/action/MoveTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

std::unique_ptr<MoveTo> MoveTo::create(float duration, Vec2 position) {
    return std::make_unique<MoveTo>(duration, position);
}

MoveTo::MoveTo(float duration, Vec2 position) : ActionInterval(duration), end_(position) {}

std::unique_ptr<Action> MoveTo::clone() const {
    return create(duration_, end_);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read afresh on each start, so a second round with nothing else moving the target stays at
    // end_.
    start_ = target->getPosition();
}

void MoveTo::update(float t) {
    // std::lerp is exact at t = 0 and t = 1.
    target_->setPosition(std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t));
}

} // namespace engine
