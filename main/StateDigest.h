// A short fingerprint of where the game is: the running scene's main layer
// (its class and, for a mode scene, the rules' state it dumps: board,
// score, status, timers) and how many draws the game's generator has made,
// as 16 hexadecimal digits (64-bit FNV-1a of that text). What a scene only
// shows is left out, so a new dump field or a new mode leaves every kept
// replay valid; nothing here knows any mode.
#pragma once

#include <string>

namespace tessellon {

std::string stateDigest();

} // namespace tessellon
