// A cell of the 10 x 10 block board: a sprite made once per board place and
// kept for the scene's life. Its visibility is its occupancy; its colour index
// is -1 (empty), 0..4 (a block) or 5 (a bomb). The one exception is a bomb
// that has exploded: hidden, still 5, and the game is lost by then. Board
// points are (column, row) with (0, 0) at the bottom-left; screen points are
// design pixels, origin bottom-left. The scene's child list owns the cell,
// its break-up sprite and its explosion; the cell owns its countdown label.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/kit/CellSprite.h"

#include <memory>

namespace engine {
class Label;
class Node;
} // namespace engine

class ObjectItems : public CellSprite {
public:
    // Image theme: the row of arrFileItems in use. The scene sets it to 0.
    static int varScreen;
    // [theme][colour], 8 identical rows of 7; columns 0..4 are the blocks.
    static const char* const arrFileItems[8 * 7];
    // The break-up effect, frames 0..6.
    static constexpr const auto& arrFileBlockDead = cellpictures::kBurst;
    // 48 shapes on a 5 x 5 grid, [shape][x][y], 1 where the shape has a cell.
    // x runs left to right and y bottom to top; grid cell (2, 2) is the anchor
    // that lands on the board cell the piece is dropped on.
    static const unsigned char arrShape[48][5][5];

    // Centre in design pixels of a board cell; any cell, also off the board.
    static engine::Vec2 convertToPointGame(engine::Vec2 cell);
    // The board cell under a design-pixel point, truncating toward zero, so a
    // point a little left of or below the board still reads as column or
    // row 0. The result may lie off the board: check it with isInMatrix.
    static engine::Vec2 referenceToMatrixPoint(engine::Vec2 point);
    static bool isInMatrix(engine::Vec2 cell);

    // An empty, hidden cell added to `parent` at z-order 2.
    static ObjectItems* create(engine::Node* parent);
    ObjectItems();
    ~ObjectItems() override;

    int getIndexColor() const { return indexColor; }
    // Colours 0..4: a visible block of that colour. Colour 5: a bomb with ten
    // countdown steps left, showing "9" (the label runs one behind the
    // count, so the tenth step is the one after "1"), with its sound and a
    // break-up effect. Any other value only clears the cell's children.
    void setIndexColor(int colour);
    void setIndexColorNull();
    // The preview skin while a piece hovers over a line it would complete.
    void statusEatting(int colour);
    void statusNornal();
    // Empties the cell now and starts the break-up effect `delay` seconds
    // later; `index` is the cell's place in the clearing pass and changes
    // nothing. An empty cell is left alone.
    void runActionEat(int index, float delay);
    // Starts the break-up effect (the burst) where the cell stands, unless
    // one plays; updateSchedule steps it.
    void runParDead() { startBurst(); }
    // One countdown step of a visible bomb; true when it explodes. Anything
    // else is left alone and gives false.
    bool subBomb();

    bool isEat = false;
    int numBomb = 0;
    engine::Label* labelBomb = nullptr;

private:
    static const char* imageOfColour(int colour);
    // The explosion played where a bomb went off; it removes itself.
    static std::unique_ptr<engine::Node> makeExplosion();
    void explode();
};
