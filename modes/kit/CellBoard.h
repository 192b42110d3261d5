// The cell sprites of a board: one cell per place, made once when the scene
// is built and kept for the scene's life, at the centres the board's
// geometry gives, held [column][row] with row 0 at the bottom. The board
// only finds and places cells; the scene's child list owns them, and the
// scene's rules decide on a Grid value, never by asking a sprite. The cells
// show that value: a cell is visible exactly while its place is occupied
// (CellBoardDump.h checks that they agree).
#pragma once

#include "engine/base/Vec2.h"
#include "modes/common/BoardGeometry.h"
#include "modes/common/Grid.h"

#include <utility>

template <class Cell> class CellBoard {
public:
    explicit CellBoard(const BoardGeometry& geometry)
        : geometry_(geometry), cells_(geometry.columns, geometry.rows, nullptr) {}

    // Makes every cell with make(column, row), which creates it on the scene
    // and returns it, column by column from the left and, in each column,
    // from the bottom (the order the scenes make them in), and places it on
    // its centre.
    template <class Make> void build(Make make) {
        for (int column = 0; column < geometry_.columns; ++column) {
            for (int row = 0; row < geometry_.rows; ++row) {
                Cell* cell = make(column, row);
                cell->setPosition(centre(column, row));
                cells_.at(column, row) = cell;
            }
        }
    }

    // Steps every cell's burst; a scene whose cells leave one calls it every
    // frame it runs.
    void updateSchedule(float dt) const {
        for (int column = 0; column < geometry_.columns; ++column) {
            for (int row = 0; row < geometry_.rows; ++row) {
                cells_.at(column, row)->updateSchedule(dt);
            }
        }
    }

    const BoardGeometry& geometry() const { return geometry_; }
    int columns() const { return geometry_.columns; }
    int rows() const { return geometry_.rows; }

    Cell* at(int column, int row) const { return cells_.at(column, row); }
    Cell* operator()(BoardPoint p) const { return cells_(p); }
    // cells[column][row], as the scenes' arrays are written.
    typename Grid<Cell*>::ConstColumn operator[](int column) const {
        return std::as_const(cells_)[column];
    }

    // The centre of a board point in design pixels; any point, also off the
    // board (pieces enter from above it).
    engine::Vec2 centre(float column, float row) const {
        return {geometry_.centreX(column), geometry_.centreY(row)};
    }
    engine::Vec2 centre(engine::Vec2 point) const { return centre(point.x, point.y); }
    bool contains(engine::Vec2 point) const { return geometry_.contains(point.x, point.y); }

private:
    BoardGeometry geometry_;
    Grid<Cell*> cells_;
};
