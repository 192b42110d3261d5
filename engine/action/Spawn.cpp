/*
 * Gives each unfinished child the same dt and hands back what the group as a whole left unused.
 * Each child is stopped as it finishes.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Spawn> Spawn::create(ActionList actions) {
    return std::make_unique<Spawn>(std::move(actions));
}

Spawn::Spawn(ActionList actions) : ActionInterval(0.0f), actions_(std::move(actions)) {
    std::erase(actions_, nullptr);
    float longest = 0.0f;
    for (const auto& a : actions_) {
        longest = std::max(longest, a->getDuration());
    }
    duration_ = longest;
}

std::unique_ptr<Action> Spawn::clone() const {
    return create(cloneActionList(actions_));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (auto& a : actions_) {
        a->startWithTarget(target);
    }
}

float Spawn::stepAndCarry(float dt) {
    // A finished spawn uses no time.
    if (done_) {
        return dt;
    }
    elapsed_ += dt;
    // The child that ends last in this step leaves the least time over.
    float left = dt;
    // Stays true for an empty list, so a spawn without children finishes on its first step and
    // returns all of dt.
    bool allDone = true;
    for (auto& child : actions_) {
        if (child->isDone()) {
            continue;
        }
        float carry = child->stepAndCarry(dt);
        // A child may stop the whole spawn, so the rest are not stepped.
        if (isStopped()) {
            return 0.0f;
        }
        if (child->isDone()) {
            child->stop();
            // With dt = 0.5, children with 0.2 and 0.4 still to run carry 0.3 and 0.1, so 0.1 is
            // returned.
            left = std::min(left, carry);
        } else {
            allDone = false;
        }
    }
    if (!allDone) {
        return 0.0f;
    }
    done_ = true;
    return left;
}

void Spawn::onStop() {
    for (auto& a : actions_) {
        a->stop();
    }
}

} // namespace engine
