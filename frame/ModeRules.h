// What the rules card of a mode says and shows: the mode's name, a few
// short lines (its folder's part, ModeParts.h) and the picture of its move,
// drawn by the art generator as pause/rules_N.png. RulesCard lays any of
// them out the same way.
#pragma once

#include "app/ModeTable.h"
#include "frame/ModeParts.h"

#include <array>
#include <string>

struct ModeRules {
    // Every row has a card, the template mode off the menu too.
    static constexpr int kModes = modetable::kAllModeCount;
    static constexpr int kLines = ModePart::kRulesLines;

    std::string title;
    std::string picture;
    std::array<const char*, kLines> lines;

    // The card of `mode`; a number outside the table plays the block puzzle, so it
    // gets that card.
    static ModeRules of(int mode);
};
