// The keys of a board played by touching its cells (pop, line): the arrows
// move a cursor over the cells, Enter or Space touches the cell under it
// (a tap at the cell's centre), and keys bound to a button of the scene tap
// that button (pop's undo). The cursor starts in the middle of the board.
#pragma once

#include "frame/BoardKeys.h"
#include "modes/common/BoardGeometry.h"

#include <functional>
#include <vector>

namespace engine {
class Node;
} // namespace engine

class CellCursorKeys : public BoardKeys {
public:
    explicit CellCursorKeys(const BoardGeometry& board);

    // `press` taps the middle of the node `button` gives (null: nothing).
    void bindButton(engine::KeyPress press, std::function<engine::Node*()> button);

    bool press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) override;
    std::optional<CellMark> cursorCell() const override;
    // "cell": [column, row].
    void describe(nlohmann::json& out) const override;

private:
    struct Binding {
        engine::KeyPress press;
        std::function<engine::Node*()> button;
    };

    const BoardGeometry& board_;
    GridCursor cursor_;
    std::vector<Binding> buttons_;
};
