// Where the cells of each board stand on the 768 x 1280 design frame (design
// pixels, origin bottom-left): the centre of cell (column, row) is
// first + pitch * (column, row). The scenes place their cells by these
// numbers and the asset generator draws the board pictures under them, so
// both read them from here. A mode's board of its own stands in its folder
// (modes/lights/LightsBoard.h).
#pragma once

struct BoardGeometry {
    int columns = 0;
    int rows = 0;
    float pitch = 0.0f;
    float firstX = 0.0f; // centre of cell (0, 0)
    float firstY = 0.0f;

    constexpr float centreX(float column) const { return pitch * column + firstX; }
    constexpr float centreY(float row) const { return pitch * row + firstY; }
    // Float comparisons, as the boards test their points.
    constexpr bool contains(float column, float row) const {
        return column >= 0.0f && column < static_cast<float>(columns) && row >= 0.0f &&
               row < static_cast<float>(rows);
    }
};

namespace boards {

// Block puzzle: 10 x 10 at (66 c + 87, 66 r + 410).
inline constexpr BoardGeometry block{10, 10, 66.0f, 87.0f, 410.0f};
// Pop: 10 x 10 at (74 x + 51, 74 y + 200); new cells start in row 11.
inline constexpr BoardGeometry pop{10, 10, 74.0f, 51.0f, 200.0f};
// Colour: an 8 x 8 grid at (96 x + 48, 96 y + 250), its ring at half size.
inline constexpr BoardGeometry colour{8, 8, 96.0f, 48.0f, 250.0f};
// Line: 8 x 8 at (80 x + 104, 80 y + 220).
inline constexpr BoardGeometry line{8, 8, 80.0f, 104.0f, 220.0f};
// Jewel: an 8 x 12 well at (80 x + 104, 80 y + 200).
inline constexpr BoardGeometry jewel{8, 12, 80.0f, 104.0f, 200.0f};

} // namespace boards
