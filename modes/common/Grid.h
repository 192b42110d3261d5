// A board as a plain value: columns x rows cells of T, indexed [column][row]
// with column 0 at the left and row 0 at the bottom, as the boards are drawn
// and as the driver dumps them. Copying a grid copies the board, so a rule can
// take one, change it and hand back the result, and an undo can keep one.
#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

struct BoardPoint {
    int column = 0;
    int row = 0;

    constexpr BoardPoint operator+(BoardPoint o) const { return {column + o.column, row + o.row}; }
    constexpr bool operator==(const BoardPoint&) const = default;
};

template <class T> class Grid {
public:
    Grid() = default;
    Grid(int columns, int rows, T fill = T{})
        : columns_(columns), rows_(rows),
          cells_(static_cast<std::size_t>(columns * rows), Slot{fill}) {}

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    bool contains(BoardPoint c) const {
        return c.column >= 0 && c.column < columns_ && c.row >= 0 && c.row < rows_;
    }

    // grid[column][row], as the boards' arrays are written.
    class Column {
    public:
        T& operator[](int row) { return grid_.at(column_, row); }

    private:
        friend class Grid;
        Column(Grid& grid, int column) : grid_(grid), column_(column) {}
        Grid& grid_;
        int column_;
    };
    class ConstColumn {
    public:
        const T& operator[](int row) const { return grid_.at(column_, row); }

    private:
        friend class Grid;
        ConstColumn(const Grid& grid, int column) : grid_(grid), column_(column) {}
        const Grid& grid_;
        int column_;
    };
    Column operator[](int column) { return Column(*this, column); }
    ConstColumn operator[](int column) const { return ConstColumn(*this, column); }

    T& at(int column, int row) { return cells_[index(column, row)].value; }
    const T& at(int column, int row) const { return cells_[index(column, row)].value; }
    T& operator()(BoardPoint c) { return at(c.column, c.row); }
    const T& operator()(BoardPoint c) const { return at(c.column, c.row); }

    void fill(const T& value) { cells_.assign(cells_.size(), Slot{value}); }

    bool operator==(const Grid&) const = default;

private:
    // A wrapper so that a Grid<bool> holds real bools, not vector<bool>'s
    // packed bits.
    struct Slot {
        T value;
        bool operator==(const Slot&) const = default;
    };

    std::size_t index(int column, int row) const {
        assert(column >= 0 && column < columns_ && row >= 0 && row < rows_);
        return static_cast<std::size_t>(column * rows_ + row);
    }

    int columns_ = 0;
    int rows_ = 0;
    std::vector<Slot> cells_;
};

// Colour boards hold a colour index per cell and this where a cell is empty.
inline constexpr int kEmpty = -1;
using ColourGrid = Grid<int>;
