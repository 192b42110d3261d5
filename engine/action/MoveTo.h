// Moves the target's position (design pixels, in its parent's space) in a
// straight line from where it is when the action starts to a fixed point.
// The position is set outright each step, so the end lands exactly on it.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveTo : public ActionInterval {
public:
    static std::unique_ptr<MoveTo> create(float duration, Vec2 position);
    MoveTo(float duration, Vec2 position);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 end_;
};

} // namespace engine
