// Boards written as text tables in tests, top row first as they are drawn:
// one character per cell, '.' for an empty cell, a digit for a colour, and
// for marks 'x' (set) and '.' (clear).
#pragma once

#include "modes/common/Grid.h"

#include <string>
#include <vector>

namespace testsupport {

inline ColourGrid colourGrid(const std::vector<std::string>& rows) {
    int height = static_cast<int>(rows.size());
    int width = height ? static_cast<int>(rows[0].size()) : 0;
    ColourGrid grid(width, height, kEmpty);
    for (int r = 0; r < height; ++r) {
        const std::string& line = rows[static_cast<size_t>(height - 1 - r)];
        for (int c = 0; c < width && c < static_cast<int>(line.size()); ++c) {
            char ch = line[static_cast<size_t>(c)];
            grid.at(c, r) = ch >= '0' && ch <= '9' ? ch - '0' : kEmpty;
        }
    }
    return grid;
}

// The inverse of colourGrid, for readable failures.
inline std::vector<std::string> rowsOf(const ColourGrid& grid) {
    std::vector<std::string> rows;
    for (int r = grid.rows() - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < grid.columns(); ++c) {
            int v = grid.at(c, r);
            line += v == kEmpty ? '.' : static_cast<char>('0' + v);
        }
        rows.push_back(line);
    }
    return rows;
}

inline std::vector<std::string> rowsOf(const Grid<bool>& grid) {
    std::vector<std::string> rows;
    for (int r = grid.rows() - 1; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < grid.columns(); ++c) {
            line += grid.at(c, r) ? 'x' : '.';
        }
        rows.push_back(line);
    }
    return rows;
}

} // namespace testsupport
