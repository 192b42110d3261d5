// Runs its actions one after another; the duration is the sum of theirs.
// A child starts when it is reached (the first when the sequence starts),
// from the target's values at that moment. Time left over when a child ends
// goes to the next in the same step, and instant children reached in a step
// run in it. A sequence owns its children; null ones are dropped.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/action/ActionList.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <class... A> static std::unique_ptr<Sequence> create(std::unique_ptr<A>... actions) {
        return create(makeActionList(std::move(actions)...));
    }
    static std::unique_ptr<Sequence> create(ActionList actions);
    explicit Sequence(ActionList actions);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    float stepAndCarry(float dt) override;
    void update(float t) override { advanceTo(t); }

protected:
    void onStop() override;

private:
    ActionList actions_;
    size_t current_ = 0;
};

} // namespace engine
