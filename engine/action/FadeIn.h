// Fades the target's opacity from its value when the action starts up to 255
// (fully opaque), rounded as FadeTo rounds.
#pragma once

#include "engine/action/FadeTo.h"

namespace engine {

class FadeIn : public FadeTo {
public:
    static std::unique_ptr<FadeIn> create(float duration);
    explicit FadeIn(float duration);

    std::unique_ptr<Action> clone() const override;
};

} // namespace engine
