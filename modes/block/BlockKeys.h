// The block board's keys, as the drags a finger makes: 1, 2 and 3 take the
// piece of that tray slot (a finger down on it), the arrows carry it over
// the board cell by cell with its shadow and line preview (the finger
// moving so that the piece's anchor is on the cursor's cell), Enter or Space
// lets go there (placed if it fits, back to the tray if not), and a second
// press of its number, or Delete, lets go of it below the board, so it flies
// back. With no piece held the arrows move the cursor alone.
#pragma once

#include "frame/BoardKeys.h"

class ScenePlay;

class BlockKeys : public BoardKeys {
public:
    explicit BlockKeys(const ScenePlay& scene);

    bool press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) override;
    // A held piece goes back to the tray.
    void letGo(KeyboardLayer& keys) override;
    std::optional<CellMark> cursorCell() const override;
    // "cell" [column, row] and "heldSlot" (-1 for none).
    void describe(nlohmann::json& out) const override;

private:
    // The slot whose piece the keyboard's finger drags, -1 for none.
    int heldSlot() const;
    void pick(int slot, KeyboardLayer& keys);
    void putBack(KeyboardLayer& keys);
    // Where the finger is when the piece's anchor is over `cell`.
    engine::Vec2 fingerOver(engine::Vec2 cell) const;

    const ScenePlay& scene_;
    GridCursor cursor_;
    const KeyboardLayer* keys_ = nullptr;
};
