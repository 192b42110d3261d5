// One cell of the colour grid: a sprite made once per grid place and kept
// for the scene's life. Its visibility is its occupancy, its colour index
// 0..3 picks its picture and -1 means none. Field cells rest at full size,
// border cells at half size, and the four corners never show. Positions are
// design pixels, origin bottom-left. The scene's child list owns the cell.
#pragma once

#include "modes/common/Grid.h"
#include "modes/kit/CellSprite.h"

#include <functional>

namespace engine {
class Node;
} // namespace engine

class ObjectItemColor : public CellSprite {
public:
    // A hidden cell with no colour, added to `parent` at z-order 2.
    static ObjectItemColor* create(engine::Node* parent);
    ObjectItemColor();

    // Fixes the cell's role from its grid point: whether it may show at all
    // and its resting scale. Hides it.
    void setScaleType(BoardPoint p);
    // Stops the cell's moves and shows colour t (t < 0: empty and hidden) at
    // its resting scale, never where it may not show; its slide
    // (setTypeWithMove) takes 0.2 s.
    void setType(int t) override;
    void setTypeItem(int t) { setType(t); }
    // Colour t, growing from nothing with a bounce over 0.4 s.
    void setActionStart(int t);
    // Clears the mark and shrinks the cell over 0.3 s; then it has no colour,
    // hides and calls `emptied` (the scene's board follows the cell there).
    void setItemEat(std::function<void()> emptied = {});
    // Also "isEat", "isShow", "scaleItem" and "scale".
    void dumpCell(nlohmann::json& entry) const override;

    bool isEat = false;
    bool isShow = true;
    float scaleItem = 1.0f;
};
