// What every mode scene's dump promises, for the soak and the whole-game
// runs: its cells show the board the rules decide on ("mismatch" empty),
// the score never falls within a game (but by the pop mode's undo), and the
// shown score never passes the score.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace testsupport {

// "" when `state`, a dump state of the scene `layer`, keeps the promises;
// else the first it breaks. `lastScore` is the score of the previous dump
// in the same game.
std::string brokenModePromise(const std::string& layer, const nlohmann::json& state, int lastScore);

} // namespace testsupport
