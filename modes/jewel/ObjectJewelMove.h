// A piece of three jewels: the holder picture "jewelry/a.png" (80 x 240,
// anchored at its centre) with three ObjectJewel children, bottom to top,
// each on one 80 x 80 place of the holder. Standing at the centre of well
// cell pointMove, its jewels sit on the cells below, at and above it. The
// scene uses one as the falling piece and one, at half size, as the preview
// of the next. The holder's child list owns its jewels.
#pragma once

#include "engine/scene/Sprite.h"
#include "modes/common/Grid.h"
#include "modes/jewel/rules/JewelPiece.h"

namespace engine {
class Node;
} // namespace engine

class ObjectJewel;

class ObjectJewelMove : public engine::Sprite {
public:
    // A hidden holder added to `parent` at z-order 1 with three hidden
    // jewels of colour 0.
    static ObjectJewelMove* create(engine::Node* parent);
    ObjectJewelMove();

    // Shows the holder with three new colours, all different, bottom first;
    // each colour is one draw of the game's generator, drawn again while it
    // repeats one below it.
    void setNewJewel();
    // Shows the holder with these colours.
    void loadNewJewel(const PieceColours& colours);
    // Cycles the colours one place down, the bottom one to the top.
    void refreshJewel();

    PieceColours arrColor{};
    // The well cell of the middle jewel.
    BoardPoint pointMove;
    engine::Node* nodeParent = nullptr;
    ObjectJewel* arrItemJewel[3] = {};

private:
    void showColours();
};
