// Removes its target from the target's parent with cleanup (its actions and
// updates stop, so a Sequence holding this action runs nothing after it).
// The node itself is released at the end of the frame.
#pragma once

#include "engine/action/ActionInstant.h"

namespace engine {

class RemoveSelf : public ActionInstant {
public:
    static std::unique_ptr<RemoveSelf> create();
    RemoveSelf() = default;

    std::unique_ptr<Action> clone() const override;
    void update(float) override;
};

} // namespace engine
