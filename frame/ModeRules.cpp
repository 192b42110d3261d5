/*
 * Joins a row's name, picture path and installed rules lines, so ModeParts::install() must run
 * first.
 */
#include "frame/ModeRules.h"

#include <cstddef>

ModeRules ModeRules::of(int mode) {
    const int row = mode >= 0 && mode < kModes ? mode : 0;
    return {modetable::kModes[static_cast<std::size_t>(row)].name,
            "pause/rules_" + std::to_string(row) + ".png", ModeParts::of(row).rules};
}
