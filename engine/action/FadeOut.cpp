/*
 * Fixes a FadeTo's end value at 0, so the start, stepping and rounding are all inherited.
 */
#include "engine/action/FadeOut.h"

namespace engine {

std::unique_ptr<FadeOut> FadeOut::create(float duration) {
    return std::make_unique<FadeOut>(duration);
}

FadeOut::FadeOut(float duration) : FadeTo(duration, 0) {}

std::unique_ptr<Action> FadeOut::clone() const {
    return create(duration_);
}

} // namespace engine
