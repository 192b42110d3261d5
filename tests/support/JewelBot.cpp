/*
 * Plans one falling piece from a snapshot of the scene. The constructor copies the well, the
 * piece's colours and its place from the dump; choose plays out each column and colour cycle on
 * copies of that well, and commands words the winner as taps and drags. Nothing is read from the
 * scene afterwards, so each new piece needs a new bot.
 */
#include "support/JewelBot.h"

#include "support/ShownColours.h"

namespace testsupport {

JewelBot::JewelBot(const nlohmann::json& state) : well_(shownColours(state, 8, 12)) {
    const auto& piece = state["jewelMove"];
    for (int i = 0; i < 3; ++i) {
        colours_[i] = piece["arrColor"][i].get<int>();
    }
    at_ = {piece["pointMove"][0].get<int>(), piece["pointMove"][1].get<int>()};
}

bool JewelBot::canSteer(const nlohmann::json& state) {
    return state["status"] == "Touch" && state["layerDim"]["visible"] == false &&
           state["jewelMove"]["pointMove"][1].get<int>() <= 10;
}

JewelMove JewelBot::choose() const {
    JewelMove best;
    PieceColours colours = colours_;
    for (int cycles = 0; cycles < 3; ++cycles) {
        for (int c = 0; c < 8; ++c) {
            JewelMove move = tryColumn(c, colours);
            move.cycles = cycles;
            if (move.points >= 0 && better(move, best)) {
                best = move;
            }
        }
        colours = cycleColours(colours);
    }
    return best;
}

std::vector<std::string> JewelBot::commands(const JewelMove& move) const {
    std::vector<std::string> lines;
    for (int i = 0; i < move.cycles; ++i) {
        lines.push_back("tap 384 700");
    }
    const int shift = move.column - at_.column;
    if (shift != 0) {
        // One drag with a stop every 81 pixels, a column each: a shift of -2 moves to 303 and then
        // 222, and lifts at 222.
        lines.push_back("down 384 700");
        const int sign = shift > 0 ? 1 : -1;
        for (int k = 1; k <= shift * sign; ++k) {
            lines.push_back("move " + std::to_string(384 + sign * 81 * k) + " 700");
        }
        lines.push_back("up " + std::to_string(384 + sign * 81 * shift * sign) + " 700");
    }
    lines.push_back("down 384 700");
    lines.push_back("move 384 600");
    lines.push_back("up 384 600");
    return lines;
}

bool JewelBot::better(const JewelMove& a, const JewelMove& b) const {
    if (a.points != b.points) {
        return a.points > b.points;
    }
    if (a.height != b.height) {
        return a.height < b.height;
    }
    // A full tie is not better, so choose keeps the move it tried first: fewer cycles, then the
    // lower column.
    return std::abs(a.column - at_.column) < std::abs(b.column - at_.column);
}

JewelMove JewelBot::tryColumn(int c, const PieceColours& colours) const {
    JewelMove move;
    move.column = c;
    const int step = c > at_.column ? 1 : -1;
    // Each column on the way must have room at the piece's present row; a stack that blocks it
    // leaves points at -1, and choose passes the move over.
    for (int x = at_.column; x != c; x += step) {
        if (!pieceFits(well_, {x + step, at_.row})) {
            return move;
        }
    }
    BoardPoint middle{c, at_.row};
    while (pieceFits(well_, {c, middle.row - 1})) {
        --middle.row;
    }
    ColourGrid well = well_;
    writePiece(well, middle, colours);
    move.points = 0;
    // Settled jewels can match again, so this repeats until no match is left. The count k restarts
    // each round: the first jewel to vanish in a second round scores as number 1 again.
    for (NeighbourMatch match = matchJewels(well); match.centres > 0; match = matchJewels(well)) {
        int k = 0;
        while (auto next = nextMarkedJewel(match.marked, well)) {
            well(*next) = kEmpty;
            move.points += pointsForJewel(++k);
        }
        while (auto fall = nextFall(well)) {
            applyMove(well, *fall);
        }
    }
    for (int x = 0; x < 8; ++x) {
        for (int r = 0; r < 12; ++r) {
            if (well.at(x, r) != kEmpty && r + 1 > move.height) {
                move.height = r + 1;
            }
        }
    }
    return move;
}

} // namespace testsupport
