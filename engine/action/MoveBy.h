// Moves the target's position by a fixed offset (design pixels, in its
// parent's space), measured from where it is when the action starts; run
// again (in a Repeat), it moves on from where the last round left it.
#pragma once

#include "engine/action/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static std::unique_ptr<MoveBy> create(float duration, Vec2 offset);
    MoveBy(float duration, Vec2 offset);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 offset_;
};

} // namespace engine
