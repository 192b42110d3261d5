// Bounce-in easing: the bounce-out curve played backwards,
// 1 - bounceOut(1 - t); it hops off the start and lands at the end.
// A null inner action gives a null result.
#pragma once

#include "engine/action/ActionEase.h"

namespace engine {

class EaseBounceIn : public ActionEase {
public:
    static std::unique_ptr<EaseBounceIn> create(std::unique_ptr<ActionInterval> action);
    explicit EaseBounceIn(std::unique_ptr<ActionInterval> action);

    std::unique_ptr<Action> clone() const override;
    float ease(float t) const override { return curve(t); }
    static float curve(float t);
};

} // namespace engine
