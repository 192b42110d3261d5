// A piece of the block tray: a square container sprite whose children are
// one cell sprite per set cell of its shape, laid on the board's 66-pixel
// pitch so that at scale 1 the shape's anchor cell (grid (2, 2)) sits on the
// container's centre. Resting in its tray slot the piece is drawn at 6/11;
// dragged, and as a shadow on the board, at 1. Design pixels, origin
// bottom-left. The parent's child list owns the piece.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectMoves : public engine::Sprite {
public:
    // Image theme, as ObjectItems::varScreen. The scene sets it to 0.
    static int varScreen;
    static constexpr float scaleTray = 6.0f / 11.0f;
    static constexpr float liftAboveFinger = 264.0f;
    // A mouse hides nothing: the piece rides one board cell above the pointer.
    static constexpr float liftAbovePointer = 66.0f;
    // A touch that never goes further than this from where it began is a
    // click, not a drag.
    static constexpr float clickTravel = 12.0f;

    // Centre of tray slot 0, 1 or 2.
    static engine::Vec2 slotPosition(int slot);

    // An empty piece added to `parent` at z-order 4.
    static ObjectMoves* create(engine::Node* parent);
    ObjectMoves();
    ~ObjectMoves() override;

    // Shows `shape` in `colour` at its slot, translucent for a shadow.
    void setType(int shape, int colour, bool translucent);
    void setLocationStart(int slot);
    // Straight to the slot at tray scale, no animation.
    void setLocationBegin();
    // setType, then slides in from `from` to the slot; the further right
    // the slot, the longer the slide (0.3 s per slot plus 0.3 s).
    void setMoveNewTurn(int shape, int colour, bool translucent, engine::Vec2 from);
    // Jumps to full size `lift` pixels above the touch at `point`.
    void setTouchBegan(engine::Vec2 point, float lift = liftAboveFinger);
    // Flies back to the slot and shrinks to tray scale over 0.3 s.
    void setTouchEnded();
    // Every cell blinks forever: the tray cannot be played any more.
    void actionGameover();

    int getIndexShape() const { return indexShape; }
    int getIndexColor() const { return indexColor; }
    int getIndexLocation() const { return indexLocation; }

    int indexShape = 0;
    int indexColor = 0;
    int indexLocation = 0;
};
