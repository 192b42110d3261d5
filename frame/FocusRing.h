// The keyboard's focus ring: four corner pieces ("pause/focus_ring.png", the
// top-left corner, turned for the others) drawn just outside a rectangle, so
// one picture fits a button of any size. The parent's child list owns it.
#pragma once

#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

#include <array>

namespace engine {
class Sprite;
} // namespace engine

class FocusRing : public engine::Node {
public:
    static constexpr const char* kCorner = "pause/focus_ring.png";
    // How far the corners stand outside the rectangle.
    static constexpr float kMargin = 6.0f;

    static std::unique_ptr<FocusRing> create();
    FocusRing();

    // Puts the corners around `box`, in the parent's space.
    void surround(const engine::Rect& box);

private:
    std::array<engine::Sprite*, 4> corners_{};
};
