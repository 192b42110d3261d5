// Runs an action a fixed number of times; the duration is times x its own.
// Each round restarts the inner action from the target's values at that
// moment (a MoveBy moves on from where the last round ended), and time left
// over at the end of a round starts the next in the same step. A null inner
// action gives a null result.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> action, int times);
    Repeat(std::unique_ptr<FiniteTimeAction> action, int times);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    float stepAndCarry(float dt) override;
    void update(float t) override { advanceTo(t); }

protected:
    void onStop() override;

private:
    std::unique_ptr<FiniteTimeAction> inner_;
    int times_;
    int count_ = 0;
};

} // namespace engine
