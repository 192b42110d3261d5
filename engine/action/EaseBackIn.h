// Back-in easing: first pulls back by about 10 % below the start, then
// speeds to the end (overshoot constant 1.70158). A null inner action gives
// a null result.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackIn : public ActionEase {
public:
    static std::unique_ptr<EaseBackIn> create(std::unique_ptr<ActionInterval> action);
    explicit EaseBackIn(std::unique_ptr<ActionInterval> action);

    std::unique_ptr<Action> clone() const override;
    float ease(float t) const override { return curve(t); }
    static float curve(float t);
};

} // namespace engine
