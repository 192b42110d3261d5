// The match pass of the colour field: a field cell with at least two
// same-coloured orthogonal neighbours in the field is a centre, and it and
// all its same-coloured neighbours are marked (a border neighbour too; only
// field cells are ever removed). Border cells never count toward a centre.
#pragma once

#include "modes/colour/rules/ColourField.h"
#include "modes/common/SameNeighbours.h"

namespace colourfield {

inline NeighbourMatch matchField(const ColourGrid& grid) {
    return matchSameNeighbours(
        grid, 2, [](BoardPoint p) { return isField(p); },
        [](BoardPoint p) { return isFullSize(p); });
}

} // namespace colourfield
