// A jewel: a cell of the 8 x 12 jewel well (made once per place when the
// scene starts and kept for its life) or one of the three jewels of a falling
// piece. Its visibility is its occupancy: a hidden jewel holds nothing,
// whatever indexColor it last had. Colours are 0..5, an index into
// arrFileNameJewel. Screen points are design pixels, origin bottom-left.
// The vanishing effect is a sprite added to nodeParent, which owns it; the
// effect steps only through updateSchedule, so it stands still while the
// scene does.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectJewel : public engine::Sprite {
public:
    static constexpr int kColours = 6;
    static const char* const arrFileNameJewel[kColours];
    // The vanishing effect, frames 0..6.
    static const char* const arrFileJewelDead[7];

    // A hidden jewel of colour `type` showing "jewelry/1.png", added to
    // `parent` at z-order 1.
    static ObjectJewel* create(engine::Node* parent, int type);
    ObjectJewel();

    // A negative type hides the jewel; 0..5 shows that colour.
    void setType(int type);
    // setType, then a slide from `from` to `to` over 0.3 s.
    void setTypeWithMove(int type, engine::Vec2 from, engine::Vec2 to);
    // Hides the jewel, clears isEat and starts the vanishing effect where it
    // stands, unless one is already running on this jewel.
    void runActionEat();
    // Steps the vanishing effect: one frame per 0.06 s, gone after the
    // seventh. The scene calls it every frame it runs.
    void updateSchedule(float dt);

    int indexColor = 0;
    bool isEat = false;
    engine::Node* nodeParent = nullptr;
    int indexDead = 0;
    float timeDead = 0.0f;
    engine::Sprite* spriteDead = nullptr;
};
