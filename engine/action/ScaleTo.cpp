/*
 * Interpolates the two scale factors independently, from values read at the start. Both create
 * overloads end in the same per-axis constructor, so a clone need not know which was used.
 */
#include "engine/action/ScaleTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scale) {
    return std::make_unique<ScaleTo>(duration, scale, scale);
}

std::unique_ptr<ScaleTo> ScaleTo::create(float duration, float scaleX, float scaleY) {
    return std::make_unique<ScaleTo>(duration, scaleX, scaleY);
}

ScaleTo::ScaleTo(float duration, float scaleX, float scaleY)
    : ActionInterval(duration), endX_(scaleX), endY_(scaleY) {}

std::unique_ptr<Action> ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    // Both axes share t and so finish together: from (1, 1) to (2, 4), t = 0.5 gives (1.5, 2.5).
    target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
}

} // namespace engine
