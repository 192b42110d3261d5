/*
 * Rates each swipe by running the colourfield shift and match rules on a copy of the grid, so the
 * snapshot stays unchanged between candidates.
 */
#include "support/ColourBot.h"

#include "support/ShownColours.h"

namespace testsupport {

ColourBot::ColourBot(const nlohmann::json& state) : grid_(shownColours(state, 8, 8)) {}

int ColourBot::centresAfter(int direction) const {
    ColourGrid next = grid_;
    if (colourfield::shiftField(next, direction).empty()) {
        return -1;
    }
    return colourfield::matchField(next).centres;
}

int ColourBot::choose(bool hungry) const {
    int best = -1;
    int bestCentres = -1;
    for (int d = 0; d < 4; ++d) {
        int centres = centresAfter(d);
        if (centres < 0) {
            continue;
        }
        // Hungry: most centres. Full: fewest, so the field fills.
        int worth = hungry ? centres : 100 - centres;
        // When full, 0 centres is worth 100 and 3 is worth 97. Ties keep the lowest direction.
        if (worth > bestCentres) {
            best = d;
            bestCentres = worth;
        }
    }
    return best;
}

// Direction must be 0 to 3, so handle the -1 from choose() first. Direction 2, for example, ends
// at "384 480".
std::vector<std::string> ColourBot::swipeLines(int direction) {
    static const int dx[4] = {120, -120, 0, 0};
    static const int dy[4] = {0, 0, -120, 120};
    const std::string from = "384 600";
    const std::string to =
        std::to_string(384 + dx[direction]) + " " + std::to_string(600 + dy[direction]);
    return {"down " + from, "move " + to, "up " + to};
}

} // namespace testsupport
