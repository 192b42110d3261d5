// Every size and place the pictures must agree with, in design pixels (origin
// bottom-left, y up). The scenes fix where a picture is drawn and where the
// cells stand; the picture sizes here are derived from those numbers, so a
// board picture's slots lie under the cell centres and a cell picture fits
// the pitch it is laid on. Painters ask a BoardLayout where a slot goes in
// picture pixels (origin top-left, y down) instead of working it out again.
#pragma once

#include "modes/common/BoardGeometry.h"

namespace art {

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct BoardLayout {
    int columns = 0;
    int rows = 0;
    double pitch = 0.0;
    Point firstCentre; // design centre of cell (0, 0)
    Point at;          // design position of the picture's centre (anchor 0.5, 0.5)
    int width = 0;     // picture size
    int height = 0;

    constexpr Point cellCentre(int column, int row) const {
        return {firstCentre.x + pitch * column, firstCentre.y + pitch * row};
    }
    // Where a design point falls in the picture when it is drawn at `at`.
    constexpr Point toPicture(Point design) const {
        return {design.x - (at.x - width / 2.0), (at.y + height / 2.0) - design.y};
    }
    constexpr Point slotCentre(int column, int row) const {
        return toPicture(cellCentre(column, row));
    }
    // The picture rectangle of the whole grid of cells, edge to edge.
    constexpr double gridLeft() const { return slotCentre(0, 0).x - pitch / 2.0; }
    constexpr double gridTop() const { return slotCentre(0, rows - 1).y - pitch / 2.0; }
    constexpr double gridWidth() const { return pitch * columns; }
    constexpr double gridHeight() const { return pitch * rows; }
};

// A board picture of `width` x `height` drawn centred at `at`, under the
// cells of the game's board `board`.
constexpr BoardLayout layoutOf(const BoardGeometry& board, Point at, int width, int height) {
    return {board.columns, board.rows, board.pitch, {board.firstX, board.firstY}, at,
            width,         height};
}

// Cells lie on their pitch with a small gap, so neighbours never touch.
constexpr int fitPitch(double pitch, int gap) {
    return static_cast<int>(pitch) - gap;
}

// Block puzzle: 10 x 10 cells at (66 c + 87, 66 r + 410); board and frame
// drawn at (384, 706), one pixel below the middle of the cell centres.
inline constexpr double kBlockPitch = boards::block.pitch;
inline constexpr BoardLayout kBlockBoard = layoutOf(boards::block, {384, 706}, 672, 672);
inline constexpr BoardLayout kBlockFrame = layoutOf(boards::block, {384, 706}, 712, 712);
inline constexpr int kBlockCell = fitPitch(kBlockPitch, 2);
// A piece's cells stand at (66 x + 32, 66 y + 32) inside its container, so a
// five-cell container is 4 pitches plus one cell wide and its centre is the
// anchor cell's centre.
inline constexpr int kPieceContainer = 4 * static_cast<int>(kBlockPitch) + kBlockCell;
inline constexpr double kPieceAnchor = kPieceContainer / 2.0;
// The bomb's countdown label stands at (45, 15) in the cell.
inline constexpr Point kBombLabel{45, 15};

// Pop: 10 x 10 cells at (74 x + 51, 74 y + 200), board at (384, 534). The
// same pictures are the line mode's balls on an 80 pitch.
inline constexpr double kPopPitch = boards::pop.pitch;
inline constexpr BoardLayout kPopBoard = layoutOf(boards::pop, {384, 534}, 748, 748);
inline constexpr int kPopCell = fitPitch(kPopPitch, 2);

// Colour: 8 x 8 places at (96 x + 48, 96 y + 250), the ring drawn at half
// size, grid picture at (384, 586).
inline constexpr double kColourPitch = boards::colour.pitch;
inline constexpr BoardLayout kColourBoard = layoutOf(boards::colour, {384, 586}, 768, 768);
inline constexpr int kColourCell = fitPitch(kColourPitch, 4);

// Line: 8 x 8 cells at (80 x + 104, 80 y + 220), board at (384, 500).
inline constexpr double kLinePitch = boards::line.pitch;
inline constexpr BoardLayout kLineBoard = layoutOf(boards::line, {384, 500}, 672, 672);

// Jewel: cells at (80 x + 104, 80 y + 200), well picture at (384, 520). The
// picture is centred on row 4.5 and so shows rows 0 to 9; a jewel left in
// row 9 ends the game, so that row is drawn as the danger line.
inline constexpr double kJewelPitch = boards::jewel.pitch;
inline constexpr BoardLayout kJewelWell{boards::jewel.columns,
                                        10,
                                        kJewelPitch,
                                        {boards::jewel.firstX, boards::jewel.firstY},
                                        {384, 520},
                                        672,
                                        880};
inline constexpr int kJewelDangerRow = 9;
inline constexpr int kJewel = static_cast<int>(kJewelPitch);
inline constexpr int kJewelHolderWidth = kJewel;
inline constexpr int kJewelHolderHeight = 3 * kJewel;

// Break-up frames play over a cell of any mode: a little larger than the
// largest cell that uses them (a jewel).
inline constexpr int kEffectFrame = 96;

// Main menu: an icon per mode down a column 110 apart (closer when more than
// seven, drawn the same and shrunk by the menu), logo at (384, 1130), four
// buttons at y = 175, 192 apart.
inline constexpr double kMenuIconSpacing = 110.0;
inline constexpr int kMenuIconHeight = static_cast<int>(kMenuIconSpacing) - 12;
inline constexpr int kMenuIconWidth = 520;
inline constexpr int kMenuButton = 150;
inline constexpr int kLogoWidth = 640;
inline constexpr int kLogoHeight = 180;

// Pause panel: 500 wide, buttons 140 apart down its middle (x = 250).
inline constexpr int kPausePanelWidth = 500;
inline constexpr int kPauseButtonWidth = kPausePanelWidth - 60;
inline constexpr int kPauseButtonHeight = 140 - 28;

// Game over: title at (384, 1100), buttons 120 apart.
inline constexpr int kGameOverButtonWidth = 400;
inline constexpr int kGameOverButtonHeight = 120 - 20;

// Round in-game buttons: pause at (698, 1210), undo at (690, 1100).
inline constexpr int kRoundButton = 96;
// The clock icon at (50, 1230) ends before its label, which starts at x = 90.
inline constexpr int kClockIcon = 64;
// The cup at (384, 1140) between the best score (ending at 324) and the
// score (starting at 444).
inline constexpr int kCup = 100;

// Messages that slide across the screen at y = 600 and word pictures.
inline constexpr int kBannerWidth = 680;
inline constexpr int kBannerHeight = 150;

} // namespace art
