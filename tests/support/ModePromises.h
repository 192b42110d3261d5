// What a mode scene's dump promises, for the soak and the whole-game runs.
// Every mode: its cells show the board the rules decide on ("mismatch"
// empty), the score never falls within a game and the shown score never
// passes it. Each mode adds its own (ModePromises.cpp): pop's score falls
// only by an undo, colour scores in steps of 12, line shows each ball at its
// size, jewel's falling piece rests on a settled well, and so on.
#pragma once

#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace testsupport {

// "" when `state`, a dump state of the scene `layer`, keeps the promises;
// else the first it breaks. `last` is the previous dump state in the same
// game, null at the game's start.
std::string brokenModePromise(const std::string& layer, const nlohmann::json& state,
                              const nlohmann::json& last);

// What a long run of random input saw of one mode scene.
struct ModeVisits {
    // Entries into the scene: from the menu, or the overlay's replay.
    int games = 0;
    // The game-over overlay was up.
    bool ended = false;
    std::set<std::string> statuses;

    void see(const nlohmann::json& state);
};

// "" when a long run saw of the scene `layer` what its states promise to
// be reachable by random input (every turn state of pop and jewel, a game
// ended, a replay or a return); else what it missed.
std::string unvisitedModeStates(const std::string& layer, const ModeVisits& seen);

} // namespace testsupport
