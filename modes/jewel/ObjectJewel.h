// A jewel: a cell of the 8 x 12 jewel well (made once per place when the
// scene starts and kept for its life) or one of the three jewels of a falling
// piece. Its visibility is its occupancy: a hidden jewel holds nothing,
// whatever indexColor it last had. Colours are 0..5, an index into
// arrFileNameJewel. Screen points are design pixels, origin bottom-left.
// The vanishing effect is a sprite added to nodeParent, which owns it; the
// effect steps only through updateSchedule, so it stands still while the
// scene does.
#pragma once

#include "modes/kit/CellSprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectJewel : public CellSprite {
public:
    static constexpr int kColours = 6;
    static const char* const arrFileNameJewel[kColours];

    // A hidden jewel of colour `type` showing "jewelry/1.png", added to
    // `parent` at z-order 1.
    static ObjectJewel* create(engine::Node* parent, int type);
    ObjectJewel();

    // setType: a negative type hides the jewel; 0..5 shows that colour,
    // leaving its moves running. setTypeWithMove's slide takes 0.3 s.

    // Hides the jewel, clears isEat and starts the vanishing effect (the
    // burst) where it stands, unless one is already running on this jewel.
    void runActionEat();
    // Also "isEat" and "indexDead" (the vanishing effect's frame, null while
    // none runs).
    void dumpCell(nlohmann::json& entry) const override;

    bool isEat = false;
};
