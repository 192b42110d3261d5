// The game's design frame: every position, size and distance of the game is
// in design pixels of this portrait frame, origin bottom-left. The engine and
// the platform are told of it (GameApp, the command line); they hold no size
// of their own.
#pragma once

namespace designframe {

inline constexpr float kWidth = 768.0f;
inline constexpr float kHeight = 1280.0f;

} // namespace designframe
