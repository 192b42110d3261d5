// Bounce-out easing: rushes to the end and bounces back off it three
// times, each bounce smaller (four parabolas, 7.5625 t^2 in steps of 1/2.75).
// A null inner action gives a null result.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBounceOut : public ActionEase {
public:
    static std::unique_ptr<EaseBounceOut> create(std::unique_ptr<ActionInterval> action);
    explicit EaseBounceOut(std::unique_ptr<ActionInterval> action);

    std::unique_ptr<Action> clone() const override;
    float ease(float t) const override { return curve(t); }
    static float curve(float t);
};

} // namespace engine
