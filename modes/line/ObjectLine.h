// A cell of the line board: a sprite made once per board place when the
// scene starts and kept for the scene's life. `statusItem` says what it
// shows: 0 nothing (hidden), 1 a small ball that grows after the next move
// without a run (pulsing between 0.4 and 0.5), 2 a full ball (still, scale
// 1), 3 the selected full ball (pulsing between 0.9 and 1.1). `indexColor`
// (0..5) picks its picture and stays when the cell empties. A small ball
// also wears a large symbol of its colour. The cell only
// shows the board; the scene decides every rule on its own board value. The
// scene's child list owns the cell and the burst of a removed ball.
#pragma once

#include "modes/kit/CellSprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectLine : public CellSprite {
public:
    static constexpr int statusNull = 0;
    static constexpr int statusMin = 1;
    static constexpr int statusMax = 2;
    static constexpr int statusChoose = 3;

    // The six ball pictures, in colour order.
    static constexpr const auto& arrFileItems = cellpictures::kBalls;
    // The large symbols a small ball wears over its own, in colour order:
    // at a small ball's size the ball's symbol is too small to read.
    static const char* const arrFileSymbols[6];

    // An empty, hidden cell of colour `type`, added to `parent` at z-order 1.
    static ObjectLine* create(engine::Node* parent, int type);
    ObjectLine();

    void itemSendMax(int type);
    void itemSendMin(int type);
    void itemSendNull();
    // Only a still full ball (2) becomes selected; anything else stays.
    void itemSendChoose();
    // Empties the cell and leaves a burst of its ball that grows, shrinks
    // and removes itself (0.6 s) in the owner scene.
    void itemEat();
    // Also "statusItem".
    void dumpCell(nlohmann::json& entry) const override;

    int statusItem = statusNull;
    // The large symbol, a child shown only on a small ball; made with the
    // first small ball.
    engine::Sprite* spriteSymbol = nullptr;

private:
    void showSymbol(bool shown);
};
