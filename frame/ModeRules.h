// What the rules card of each mode says and shows, one entry a mode by its
// number: the mode's name, a few short lines and the picture of its move
// (drawn by the art generator under pause/). The one list of the
// cards, a row for each row of the table of modes (ModeTable.h), which the
// build checks; RulesCard lays any of them out the same way.
#pragma once

#include "app/ModeTable.h"

#include <array>

struct ModeRules {
    static constexpr int kModes = modetable::kModeCount;
    static constexpr int kLines = 4;

    const char* title;
    const char* picture;
    std::array<const char*, kLines> lines;

    // The card of `mode`; a number outside the table plays the block puzzle, so it
    // gets that card.
    static const ModeRules& of(int mode);
};
