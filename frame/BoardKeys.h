// What a mode's board does with the keys while it has the keyboard's focus:
// it turns them into the touches and drags a finger would make, through the
// KeyboardLayer, so that the board's touch handlers stay its only way in.
// A board with a cursor says which cell it marks; the layer draws the mark.
// GridCursor is the cursor most boards share: a cell moved by the arrows,
// held on the board.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/KeyCode.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>

class KeyboardLayer;

// A board cell as the cursor marks it: its centre in design pixels of the
// scene (world space) and the side of its square.
struct CellMark {
    engine::Vec2 centre;
    float size = 0.0f;
};

class BoardKeys {
public:
    virtual ~BoardKeys() = default;

    // Handles a key while the board has the focus. `shown`: the cursor was
    // showing before this key; an arrow that only brings it back moves
    // nothing. False for a key the board does not use.
    virtual bool press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) = 0;
    // A finger or the mouse has come: whatever the keyboard's finger holds
    // is let go the way a finger would let go of it, so the touch can take it.
    virtual void letGo(KeyboardLayer& /*keys*/) {}
    // The cell the cursor marks, none for a board without a cursor.
    virtual std::optional<CellMark> cursorCell() const { return std::nullopt; }
    // The board's keyboard state for the driver's dump of the layer.
    virtual void describe(nlohmann::json& /*out*/) const {}
};

// A cell of a columns x rows board, (0, 0) at the bottom-left, that the
// arrow keys move one cell at a time; it stops at the edges.
struct GridCursor {
    int columns = 0;
    int rows = 0;
    int column = 0;
    int row = 0;

    // Moves by an arrow key; false for any other key (or no modifier-free
    // arrow).
    bool move(const engine::KeyPress& press);
    engine::Vec2 cell() const { return {static_cast<float>(column), static_cast<float>(row)}; }
};
