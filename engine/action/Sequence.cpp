/*
 * Totals the children's durations and leaves running them in order to ActionChain.
 */
#include "engine/action/Sequence.h"

namespace engine {

std::unique_ptr<Sequence> Sequence::create(ActionList actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Sequence::Sequence(ActionList actions) : actions_(std::move(actions)) {
    // Nulls must go first, as the loop below dereferences each entry.
    std::erase(actions_, nullptr);
    float total = 0.0f;
    for (const auto& a : actions_) {
        total += a->getDuration();
    }
    duration_ = total;
}

std::unique_ptr<Action> Sequence::clone() const {
    return create(cloneActionList(actions_));
}

} // namespace engine
