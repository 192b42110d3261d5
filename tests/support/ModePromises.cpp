#include "support/ModePromises.h"

#include "modes/common/ColumnGravity.h"
#include "modes/jewel/rules/JewelMatch.h"

#include <functional>
#include <map>
#include <vector>

namespace testsupport {

namespace {

using nlohmann::json;

int scoreOf(const json& state) {
    return state.is_null() ? 0 : state["score"].get<int>();
}

std::string cellAt(int column, int row) {
    return "cell " + std::to_string(column) + "," + std::to_string(row);
}

// Pop: every cell visible exactly where the board holds a colour and showing
// it; the score falls only by an undo, to the copy's score; the shown score never below 0; the best
// at most a frame behind the score (the counter raises it before the frame's pops); the game-over
// overlay up exactly in the game-over state.
std::string brokenPopPromise(const json& state, const json& last) {
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            const json& cell = state["arrItems"][c][r];
            const int colour = state["board"][c][r];
            if (cell["visible"].get<bool>() != (colour != -1) ||
                (colour != -1 && cell["indexColor"] != colour)) {
                return cellAt(c, r) + " does not show the board";
            }
        }
    }
    if (state["score"].get<int>() < scoreOf(last)) {
        // An undo goes back to the copy's score; a pop after it, in the
        // same input, copies that score anew.
        const json& copy = last["gameBefore"];
        const json& since = state["gameBefore"];
        if (copy.is_null() || (state["score"] != copy["scoreBefore"] &&
                               (since.is_null() || since["scoreBefore"] != copy["scoreBefore"]))) {
            return "the score fell, and not by an undo to the copy's score";
        }
    }
    if (state["scoreShow"].get<int>() < 0) {
        return "the shown score went below 0";
    }
    if (state["scoreMax"].get<int>() < scoreOf(last)) {
        return "the best fell behind the score";
    }
    if ((state["status"] == "Gameover") != state["layerGameOver"].is_object()) {
        return "the game-over overlay and the state disagree";
    }
    return {};
}

// Colour: each centre of a match scores 12; a game over is final and shows
// the game-over overlay.
std::string brokenColourPromise(const json& state, const json& last) {
    if (state["score"].get<int>() % 12 != 0) {
        return "the score is not a multiple of 12";
    }
    const bool over = state["status"] == "Gameover";
    if (!last.is_null() && last["status"] == "Gameover" && !over) {
        return "the game went on after its end";
    }
    if (over && state["pauseState"] != "gameover") {
        return "a game over without its overlay";
    }
    return {};
}

// Line: every cell seen exactly while its place holds a ball, in its colour
// and size, only the selected ball pulsing (shown as size 3).
std::string brokenLinePromise(const json& state, const json&) {
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            const json& cell = state["arrItems"][c][r];
            const json& place = state["board"][c][r];
            const int held = place["statusItem"];
            const bool selected =
                state["status"] == "Chosen" && state["pointChoose"] == json({float(c), float(r)});
            const int shown = selected && held == 2 ? 3 : held;
            if (cell["statusItem"] != shown) {
                return cellAt(c, r) + " shows another size";
            }
            if (cell["visible"] != (held != 0)) {
                return cellAt(c, r) + ": occupied and visible disagree";
            }
            if (held != 0 && cell["indexColor"] != place["indexColor"]) {
                return cellAt(c, r) + " shows another colour";
            }
        }
    }
    return {};
}

// Jewel: the well's own check agrees; a piece that falls lies on empty
// cells inside the well (its top may stand above it), over a well that is
// settled and holds no match.
std::string brokenJewelPromise(const json& state, const json&) {
    if (state["wellMismatch"] != "") {
        return "the cells do not show the well: " + state["wellMismatch"].get<std::string>();
    }
    const std::string status = state["status"];
    const json& piece = state["jewelMove"];
    if ((status != "Touch" && status != "Fast") || !piece["visible"].get<bool>()) {
        return {};
    }
    ColourGrid well(8, 12, kEmpty);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 12; ++r) {
            const json& cell = state["arrItems"][c][r];
            well.at(c, r) = cell["visible"].get<bool>() ? cell["indexColor"].get<int>() : kEmpty;
        }
    }
    for (const json& cell : piece["cells"]) {
        BoardPoint p{cell[0].get<int>(), cell[1].get<int>()};
        if (p.row == 12 && p.column >= 0 && p.column < 8) {
            continue;
        }
        if (!well.contains(p) || well(p) != kEmpty) {
            return "the piece stands on a jewel or outside the well";
        }
    }
    if (nextFall(well)) {
        return "a gap under a jewel while a piece falls";
    }
    if (matchJewels(well).centres > 0) {
        return "a match left while a piece falls";
    }
    return {};
}

using Promise = std::function<std::string(const json& state, const json& last)>;

const std::map<std::string, Promise>& modePromises() {
    static const std::map<std::string, Promise> promises = {
        {"ScenePop", brokenPopPromise},
        {"SceneColor", brokenColourPromise},
        {"SceneLine", brokenLinePromise},
        {"SceneJewelry", brokenJewelPromise},
    };
    return promises;
}

// What random input reaches in each scene, given long enough.
struct Reachable {
    std::vector<std::string> statuses;
    // True: no other status may show either.
    bool onlyThese = false;
    int games = 1;
    bool ended = false;
};

const std::map<std::string, Reachable>& reachable() {
    static const std::map<std::string, Reachable> states = {
        {"ScenePop", {{"ShowTarget", "Begin", "SelectItems", "Destroy", "MoveDown"}}},
        {"SceneColor", {{}, false, 2}},
        {"SceneLine", {{}, false, 1, true}},
        {"SceneJewelry", {{"Touch", "Fast", "Down", "Eat", "GameOver"}, true, 2}},
    };
    return states;
}

} // namespace

std::string brokenModePromise(const std::string& layer, const json& state, const json& last) {
    if (!state.contains("mismatch")) {
        return "no \"mismatch\" in the dump: every mode scene checks its cells";
    }
    if (!state["mismatch"].get<std::string>().empty()) {
        return "the cells do not show the board: " + state["mismatch"].get<std::string>();
    }
    if (layer != "ScenePop" && state["score"].get<int>() < scoreOf(last)) {
        return "the score fell";
    }
    if (state["scoreShow"].get<int>() > state["score"].get<int>()) {
        return "the shown score passed the score";
    }
    const auto own = modePromises().find(layer);
    return own == modePromises().end() ? std::string() : own->second(state, last);
}

void ModeVisits::see(const json& state) {
    if (state.contains("status")) {
        statuses.insert(state["status"].is_string() ? state["status"].get<std::string>()
                                                    : state["status"].dump());
    }
    ended = ended || state.value("pauseState", "") == "gameover";
}

std::string unvisitedModeStates(const std::string& layer, const ModeVisits& seen) {
    const auto want = reachable().find(layer);
    if (want == reachable().end()) {
        return {};
    }
    const Reachable& r = want->second;
    std::string all;
    for (const std::string& status : seen.statuses) {
        all += " " + status;
    }
    for (const std::string& status : r.statuses) {
        if (!seen.statuses.contains(status)) {
            return "never in the state " + status + " (seen:" + all + ")";
        }
    }
    if (r.onlyThese && seen.statuses.size() != r.statuses.size()) {
        return "in states besides its own:" + all;
    }
    if (seen.games < r.games) {
        return "entered " + std::to_string(seen.games) + " times, fewer than " +
               std::to_string(r.games);
    }
    if (r.ended && !seen.ended) {
        return "no game reached its end";
    }
    return {};
}

} // namespace testsupport
