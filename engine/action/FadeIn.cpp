/*
 * A FadeTo with its target fixed at 255, so a clone needs only the duration.
 */
#include "engine/action/FadeIn.h"

namespace engine {

std::unique_ptr<FadeIn> FadeIn::create(float duration) {
    return std::make_unique<FadeIn>(duration);
}

FadeIn::FadeIn(float duration) : FadeTo(duration, 255) {}

std::unique_ptr<Action> FadeIn::clone() const {
    return create(duration_);
}

} // namespace engine
