/*
 * Turns key presses into taps on a board, with a cursor that is kept in whole cells and converted
 * to a centre only on request. A press is tried as a cell tap, then against the bound buttons,
 * then as an arrow, and is reported as not handled if none of them takes it.
 */
#include "modes/kit/CellCursorKeys.h"

#include "frame/KeyboardLayer.h"

#include <nlohmann/json.hpp>

CellCursorKeys::CellCursorKeys(const BoardGeometry& board)
    : board_(board), cursor_{board.columns, board.rows, (board.columns - 1) / 2,
                             (board.rows - 1) / 2} {}

void CellCursorKeys::bindButton(engine::KeyPress press, std::function<engine::Node*()> button) {
    buttons_.push_back({press, std::move(button)});
}

bool CellCursorKeys::press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) {
    if (press.is(engine::KeyCode::Enter) || press.is(engine::KeyCode::Space)) {
        keys.tap(cursorCell()->centre);
        return true;
    }
    for (const Binding& binding : buttons_) {
        if (binding.press == press) {
            // A bound key counts as handled even when its button is null, so it never falls
            // through to the cursor.
            if (engine::Node* button = binding.button()) {
                keys.tapOn(button);
            }
            return true;
        }
    }
    GridCursor moved = cursor_;
    if (!moved.move(press)) {
        return false;
    }
    // An arrow that brings the cursor back shows where it was.
    if (shown) {
        cursor_ = moved;
    }
    return true;
}

std::optional<CellMark> CellCursorKeys::cursorCell() const {
    return CellMark{{board_.centreX(static_cast<float>(cursor_.column)),
                     board_.centreY(static_cast<float>(cursor_.row))},
                    board_.pitch};
}

void CellCursorKeys::describe(nlohmann::json& out) const {
    out["cell"] = {cursor_.column, cursor_.row};
}
