// Back-out easing: overshoots the end by about 10 % and settles back on
// it (overshoot constant 1.70158). Values above 1 go to the inner action as
// they are, so a move passes its end point and a fade clamps at 255.
// A null inner action gives a null result.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBackOut : public ActionEase {
public:
    static std::unique_ptr<EaseBackOut> create(std::unique_ptr<ActionInterval> action);
    explicit EaseBackOut(std::unique_ptr<ActionInterval> action);

    std::unique_ptr<Action> clone() const override;
    float ease(float t) const override { return curve(t); }
    static float curve(float t);
};

} // namespace engine
