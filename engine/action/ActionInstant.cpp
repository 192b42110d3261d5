#include "engine/action/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

float ActionInstant::stepAndCarry(float dt) {
    if (!done_) {
        // Marked first: the work may be a call-back that looks at the action.
        done_ = true;
        update(1.0f);
    }
    return dt;
}

} // namespace engine
