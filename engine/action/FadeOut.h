// Fades the target's opacity from its value when the action starts down to 0
// (fully transparent, though an item at opacity 0 still takes touches).
#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

class FadeOut : public FadeTo {
public:
    static std::unique_ptr<FadeOut> create(float duration);
    explicit FadeOut(float duration);

    std::unique_ptr<Action> clone() const override;
};

} // namespace engine
