#include "engine/action/Sequence.h"

#include <algorithm>

namespace engine {

std::unique_ptr<Sequence> Sequence::create(ActionList actions) {
    return std::make_unique<Sequence>(std::move(actions));
}

Sequence::Sequence(ActionList actions) : ActionInterval(0.0f), actions_(std::move(actions)) {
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

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    if (!actions_.empty()) {
        actions_.front()->startWithTarget(target);
    }
}

float Sequence::stepAndCarry(float dt) {
    if (done_) {
        return dt;
    }
    elapsed_ += dt;
    float left = dt;
    while (current_ < actions_.size()) {
        FiniteTimeAction& child = *actions_[current_];
        left = child.stepAndCarry(left);
        // A call-back in the child may have stopped this sequence (its
        // target's actions stopped, or the target removed): nothing more of
        // it may run, and the target may be on its way out.
        if (isStopped() || !child.isDone()) {
            return 0.0f;
        }
        child.stop();
        if (++current_ < actions_.size()) {
            actions_[current_]->startWithTarget(target_);
        }
    }
    done_ = true;
    return left;
}

void Sequence::onStop() {
    if (current_ < actions_.size()) {
        actions_[current_]->stop();
    }
}

} // namespace engine
