// Runs its actions one after another; the duration is the sum of theirs.
// A sequence owns its children; null ones are dropped.
#pragma once

#include "engine/action/ActionChain.h"
#include "engine/action/ActionList.h"

namespace engine {

class Sequence : public ActionChain {
public:
    template <class... A> static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        return create(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Sequence> create(ActionList actions);
    explicit Sequence(ActionList actions);

    std::unique_ptr<Action> clone() const override;

protected:
    size_t linkCount() const override { return actions_.size(); }
    FiniteTimeAction& link(size_t index) override { return *actions_[index]; }

private:
    ActionList actions_;
};

} // namespace engine
