// Fades the target's own opacity (0..255) from its value when the action
// starts to a fixed value. Each step sets lerp(start, end, t) rounded to the
// nearest whole value (halves away from zero) and clamped to 0..255, so an
// easing that overshoots cannot wrap the byte; t = 1 gives the end exactly.
#pragma once

#include "engine/action/ActionInterval.h"

#include <cstdint>

namespace engine {

class FadeTo : public ActionInterval {
public:
    static std::unique_ptr<FadeTo> create(float duration, uint8_t opacity);
    FadeTo(float duration, uint8_t opacity);

    std::unique_ptr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t start_ = 255;
    uint8_t end_;
};

} // namespace engine
