// How the jewel well closes its gaps, one jewel at a time: the next jewel to
// fall is the lowest one above the lowest gap of the leftmost column that
// has a jewel over a gap, and it drops straight into that gap however many
// rows lie between. Repeating the step settles every column downward. The
// well is a ColourGrid, kEmpty where no jewel lies, row 0 at the bottom.
#pragma once

#include "modes/common/Grid.h"

#include <optional>

struct JewelFall {
    BoardPoint from; // the jewel that falls
    BoardPoint to;   // the gap it fills
};

// The next fall, or none when every column is settled.
inline std::optional<JewelFall> nextJewelFall(const ColourGrid& well) {
    for (int c = 0; c < well.columns(); ++c) {
        int gap = 0;
        while (gap < well.rows() && well.at(c, gap) != kEmpty) {
            ++gap;
        }
        // Only the lowest gap counts: nothing above it means nothing above
        // any gap higher up either.
        for (int k = gap + 1; k < well.rows(); ++k) {
            if (well.at(c, k) != kEmpty) {
                return JewelFall{{c, k}, {c, gap}};
            }
        }
    }
    return std::nullopt;
}

// Applies one fall to the well.
inline void applyJewelFall(ColourGrid& well, const JewelFall& fall) {
    well(fall.to) = well(fall.from);
    well(fall.from) = kEmpty;
}
