// Waits: an interval action that changes nothing, used to space the
// children of a Sequence.
#pragma once

#include "engine/action/ActionInterval.h"

namespace engine {

class DelayTime : public ActionInterval {
public:
    static std::unique_ptr<DelayTime> create(float duration);
    explicit DelayTime(float duration);

    std::unique_ptr<Action> clone() const override;
    void update(float) override {}
};

} // namespace engine
