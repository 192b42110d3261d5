/*
 * Interpolates opacity from a value read at the start to one fixed at construction, so
 * startWithTarget must come before update.
 */
#include "engine/action/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::unique_ptr<FadeTo> FadeTo::create(float duration, uint8_t opacity) {
    return std::make_unique<FadeTo>(duration, opacity);
}

FadeTo::FadeTo(float duration, uint8_t opacity) : ActionInterval(duration), end_(opacity) {}

std::unique_ptr<Action> FadeTo::clone() const {
    return create(duration_, end_);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    float value = std::lerp(static_cast<float>(start_), static_cast<float>(end_), t);
    // Clamped while still a long: going from 0 to 255, t = 1.2 gives 306, which the cast alone
    // would turn into 50.
    long rounded = std::clamp(std::lround(value), 0L, 255L);
    target_->setOpacity(static_cast<uint8_t>(rounded));
}

} // namespace engine
