// A short fingerprint of where the game is: the running scene's main layer
// (its class and the state it dumps for the driver: board, score, timers),
// as 16 hexadecimal digits (64-bit FNV-1a of that text). A mode gains
// replays by dumping its state; nothing here knows any mode.
#pragma once

#include <string>

namespace tessellon {

std::string stateDigest();

} // namespace tessellon
