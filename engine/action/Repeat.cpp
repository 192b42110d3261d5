/*
 * Presents one inner action as every link of an ActionChain, which does the stepping.
 */
#include "engine/action/Repeat.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Repeat> Repeat::create(std::unique_ptr<FiniteTimeAction> action, int times) {
    if (!action) {
        return nullptr;
    }
    return std::make_unique<Repeat>(std::move(action), times);
}

Repeat::Repeat(std::unique_ptr<FiniteTimeAction> action, int times)
    : inner_(std::move(action)), times_(std::max(0, times)) {
    // A negative count is already 0 here, giving zero duration; 3 rounds of 0.5 give 1.5.
    duration_ = inner_->getDuration() * static_cast<float>(times_);
}

std::unique_ptr<Action> Repeat::clone() const {
    return create(inner_->cloneFinite(), times_);
}

} // namespace engine
