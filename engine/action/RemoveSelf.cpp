/*
 * Detaches the target from its parent when updated, and does nothing without a target.
 */
#include "engine/action/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

std::unique_ptr<RemoveSelf> RemoveSelf::create() {
    return std::make_unique<RemoveSelf>();
}

std::unique_ptr<Action> RemoveSelf::clone() const {
    return create();
}

void RemoveSelf::update(float) {
    if (target_) {
        target_->removeFromParentAndCleanup(true);
    }
}

} // namespace engine
