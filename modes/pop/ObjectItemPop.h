// A cell of the 10 x 10 pop board: a sprite made once per board place and
// kept for the scene's life. It shows the scene's board value: visible
// exactly while its place is occupied, with the picture of its colour index
// (0..5). While a group pops, its node tag holds its depth in the group (0
// for the tapped cell), -1 otherwise. A popped cell hides at once and plays
// its seven-frame pop animation on a sprite of its own, which the scene
// (`nodeParent`) owns and the cell removes at the end. Positions are design
// pixels, origin bottom-left.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/kit/CellSprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectItemPop : public CellSprite {
public:
    static constexpr int kColours = 6;

    // A hidden cell of colour 0 added to `parent` at z-order 2.
    static ObjectItemPop* create(engine::Node* parent);
    ObjectItemPop();
    ~ObjectItemPop() override;

    // Shows the cell with colour `t`, stopping whatever it was doing; its
    // slide (setTypeWithMove) takes 0.2 s.
    void setTypeItem(int t) { setType(t); }
    // setTypeWithMove after a wait of d x 0.015 s, ending in a 0.3 s wobble.
    void setTypeWithMoveDelay(int t, engine::Vec2 from, engine::Vec2 to, float d);
    // Hides the cell and starts its pop animation (the burst, each frame
    // 0.06 s) where it stands, unless one is still playing (the cell then
    // only hides).
    void callDead();
    // Also "tag" (its depth in the popping group, or -1).
    void dumpCell(nlohmann::json& entry) const override;

    bool isVisit = false;
};
