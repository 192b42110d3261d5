#include "engine/action/EaseBackIn.h"

namespace engine {

std::unique_ptr<EaseBackIn> EaseBackIn::create(std::unique_ptr<ActionInterval> action) {
    if (!action) {
        return nullptr;
    }
    return std::make_unique<EaseBackIn>(std::move(action));
}

EaseBackIn::EaseBackIn(std::unique_ptr<ActionInterval> action) : ActionEase(std::move(action)) {}

std::unique_ptr<Action> EaseBackIn::clone() const {
    return create(inner_->cloneInterval());
}

float EaseBackIn::curve(float t) {
    // The formula's float rounding would miss the end points by an ulp.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    constexpr float s = 1.70158f;
    return t * t * ((s + 1.0f) * t - s);
}

} // namespace engine
