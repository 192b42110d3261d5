// What the pictures of the modes' moves on the rules cards share: a stage
// of kMoveWidth x kMoveHeight, gold arrows, touch marks and empty slots.
// Each mode's own move painter (tools/art/modes/) draws on it.
#pragma once

#include "tools/art/Palette.h"

#include <cairo.h>

namespace art {

inline constexpr int kMoveWidth = 600;
inline constexpr int kMoveHeight = 400;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr Rgb kGold = Palette::kGoldTop;

// The stage a move is drawn on: a rounded slot-coloured panel.
void paintStage(cairo_t* cr);
// A gold arrow from (x0, y0) to (x1, y1) with a dark outline.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double width);
// Strokes the path drawn so far in gold, `width` wide: the outline of what a
// move takes.
void goldOutline(cairo_t* cr, double width);
// Two gold rings where a finger or the mouse touches.
void touchMark(cairo_t* cr, double cx, double cy);
// A grid of empty slots, `columns` x `rows` at `pitch` from (x, y) (top-left).
void slots(cairo_t* cr, double x, double y, int columns, int rows, double pitch);

} // namespace art
