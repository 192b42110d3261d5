#include "frame/ModeRules.h"

#include <cstddef>

namespace {

// Lines of at most about 30 characters: they fit the card at its text size.
constexpr auto kRules = std::to_array<ModeRules>({
    {"Classic",
     "pause/rules_0.png",
     {"Drag a piece onto the board.", "Fill a row or a column", "to clear it for points.",
      "When no piece fits, it ends."}},
    {"Bomb",
     "pause/rules_1.png",
     {"Drag pieces onto the board.",
      "Each piece counts bombs down:", "clear a bomb's row or column", "before it reaches zero."}},
    {"Time",
     "pause/rules_2.png",
     {"Drag pieces onto the board.", "You have 60 seconds, and", "every line you clear",
      "gives time back."}},
    {"Pop",
     "pause/rules_3.png",
     {"Tap two or more touching", "balls of one colour to pop.", "Bigger groups score more.",
      "Beat each level's target."}},
    {"Colour",
     "pause/rules_4.png",
     {"Swipe: the field slides,", "the ring feeds new cells.", "A cell touching two of its",
      "colour goes with them."}},
    {"Line",
     "pause/rules_5.png",
     {"Touch a ball, then a free cell:", "it rolls if a way is clear.", "Five in a row vanish.",
      "Small balls grow each turn."}},
    {"Jewel",
     "pause/rules_6.png",
     {"Drag sideways to move, down", "to drop, tap to turn colours.",
      "Three alike in touch vanish.", "Keep the red top row clear."}},
});
static_assert(kRules.size() == ModeRules::kModes,
              "a rules card for each row of the table of modes");

} // namespace

const ModeRules& ModeRules::of(int mode) {
    return kRules[mode >= 0 && mode < kModes ? static_cast<std::size_t>(mode) : 0];
}
