/*
 * Holds a function and calls it from update(), which the instant base reaches once per start.
 */
#include "engine/action/CallFunc.h"

namespace engine {

std::unique_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
    return std::make_unique<CallFunc>(std::move(function));
}

CallFunc::CallFunc(std::function<void()> function) : function_(std::move(function)) {}

std::unique_ptr<Action> CallFunc::clone() const {
    return create(function_);
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an empty one does nothing.
    if (function_) {
        function_();
    }
}

} // namespace engine
