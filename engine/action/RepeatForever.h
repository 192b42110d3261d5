// Runs an action again and again and is never done; only stopping it (or
// its target) ends it. Rounds restart as in Repeat and carry left-over time
// into the next round; a round that takes no time (an instant inner action)
// runs once per step. A null inner action gives a null result.
#pragma once

#include "engine/action/Action.h"

namespace engine {

class RepeatForever : public Action {
public:
    static std::unique_ptr<RepeatForever> create(std::unique_ptr<FiniteTimeAction> action);
    explicit RepeatForever(std::unique_ptr<FiniteTimeAction> action);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    // Has no overall progress to apply.
    void update(float) override {}

protected:
    void onStop() override;

private:
    std::unique_ptr<FiniteTimeAction> inner_;
};

} // namespace engine
