/*
 * Recomputes the position from start_ on each update instead of adding increments, so rounding
 * errors don't build up over the steps. It needs startWithTarget first, to read start_.
 */
#include "engine/action/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<MoveBy> MoveBy::create(float duration, Vec2 offset) {
    return std::make_unique<MoveBy>(duration, offset);
}

MoveBy::MoveBy(float duration, Vec2 offset) : ActionInterval(duration), offset_(offset) {}

std::unique_ptr<Action> MoveBy::clone() const {
    return create(duration_, offset_);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    target_->setPosition(start_ + offset_ * t);
}

} // namespace engine
