// A board's part of a scene's dump, each cell as its dumpCell() writes it,
// and the check that its cells show the board value, which reads each cell
// through `indexColor` and isVisible().
#pragma once

#include "modes/common/Grid.h"
#include "modes/kit/CellBoard.h"

#include <nlohmann/json.hpp>
#include <string>

// A grid value as `columns` arrays of `rows` values, [column][row]: how a
// scene dumps its board and the grids beside it.
template <class T> nlohmann::json gridColumns(const Grid<T>& grid) {
    nlohmann::json columns = nlohmann::json::array();
    for (int c = 0; c < grid.columns(); ++c) {
        nlohmann::json column = nlohmann::json::array();
        for (int r = 0; r < grid.rows(); ++r) {
            column.push_back(grid.at(c, r));
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// `columns` arrays of `rows` cells, [column][row], each as the cell dumps
// itself.
template <class Cell> nlohmann::json dumpCells(const CellBoard<Cell>& board) {
    nlohmann::json columns = nlohmann::json::array();
    for (int c = 0; c < board.columns(); ++c) {
        nlohmann::json column = nlohmann::json::array();
        for (int r = 0; r < board.rows(); ++r) {
            nlohmann::json entry = nlohmann::json::object();
            board.at(c, r)->dumpCell(entry);
            column.push_back(std::move(entry));
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

// "" when every cell is visible exactly where `model` holds a colour and
// shows that colour; otherwise the first place that differs, for a message.
template <class Cell>
std::string findMismatch(const CellBoard<Cell>& board, const ColourGrid& model) {
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            const Cell* cell = board.at(c, r);
            int colour = model.at(c, r);
            bool occupied = colour != kEmpty;
            if (cell->isVisible() != occupied || (occupied && cell->indexColor != colour)) {
                return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
            }
        }
    }
    return "";
}
