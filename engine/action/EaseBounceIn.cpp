/*
 * Wraps an interval action and feeds it progress from the mirrored bounce-out curve, clamped to 0
 * and 1 at the ends.
 */
#include "engine/action/EaseBounceIn.h"

#include "engine/action/EaseBounceOut.h"

namespace engine {

std::unique_ptr<EaseBounceIn> EaseBounceIn::create(std::unique_ptr<ActionInterval> action) {
    // The base constructor reads the inner duration, so null must stop here.
    if (!action) {
        return nullptr;
    }
    return std::make_unique<EaseBounceIn>(std::move(action));
}

EaseBounceIn::EaseBounceIn(std::unique_ptr<ActionInterval> action)
    : ActionEase(std::move(action)) {}

std::unique_ptr<Action> EaseBounceIn::clone() const {
    return create(inner_->cloneInterval());
}

float EaseBounceIn::curve(float t) {
    // The formula's float rounding would miss the end points by an ulp.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // For t = 0.5, bounceOut(0.5) is 0.765625, which gives 0.234375.
    return 1.0f - EaseBounceOut::curve(1.0f - t);
}

} // namespace engine
