/*
 * Wraps an interval action and shapes its progress with four parabolas that meet at height 1.
 */
#include "engine/action/EaseBounceOut.h"

namespace engine {

std::unique_ptr<EaseBounceOut> EaseBounceOut::create(std::unique_ptr<ActionInterval> action) {
    if (!action) {
        return nullptr;
    }
    return std::make_unique<EaseBounceOut>(std::move(action));
}

EaseBounceOut::EaseBounceOut(std::unique_ptr<ActionInterval> action)
    : ActionEase(std::move(action)) {}

std::unique_ptr<Action> EaseBounceOut::clone() const {
    return create(inner_->cloneInterval());
}

float EaseBounceOut::curve(float t) {
    // The formula's float rounding would miss the end points by an ulp.
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    // 7.5625 is 2.75 squared, so this first arc reaches exactly 1 at t = 1 / 2.75.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        // Centres t on the dip of the second arc: 0.5 becomes about -0.0455, giving 0.015625 +
        // 0.75 = 0.765625.
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

} // namespace engine
