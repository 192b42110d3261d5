// Runs an action a fixed number of times; the duration is times x its own.
// Each round restarts the inner action from the target's values at that
// moment (a MoveBy moves on from where the last round ended). A null inner
// action gives a null result.
#pragma once

#include "engine/action/ActionChain.h"

namespace engine {

class Repeat : public ActionChain {
public:
    static std::unique_ptr<Repeat> create(std::unique_ptr<FiniteTimeAction> action, int times);
    Repeat(std::unique_ptr<FiniteTimeAction> action, int times);

    std::unique_ptr<Action> clone() const override;

protected:
    size_t linkCount() const override { return static_cast<size_t>(times_); }
    FiniteTimeAction& link(size_t) override { return *inner_; }

private:
    std::unique_ptr<FiniteTimeAction> inner_;
    int times_;
};

} // namespace engine
