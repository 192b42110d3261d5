// Calls a function once, in the step that reaches the action. The function
// may stop its target's actions, remove the target or run new actions on
// it (they start on the next frame); a clone calls a copy of the function.
#pragma once

#include "engine/action/ActionInstant.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
public:
    static std::unique_ptr<CallFunc> create(std::function<void()> function);
    explicit CallFunc(std::function<void()> function);

    std::unique_ptr<Action> clone() const override;
    void update(float) override;

private:
    std::function<void()> function_;
};

} // namespace engine
