// One input of a session as the game took it, stamped with its frame: the
// frames run since start when it arrived (none run while the game is in the
// background, so a background and its foreground share a frame). Touch
// positions are design pixels of the 768 x 1280 frame, origin bottom-left.
// "key" is the back key's release; "press" a key the game hears going down;
// "open" starts a mode by its number, on the menu or off it, as the
// headless driver's `open` does (the way to a mode without an icon).
// The headless driver, the recorder and the replay all deliver inputs this way.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/KeyCode.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class Application;
} // namespace engine

namespace tessellon {

struct SessionInput {
    enum class Kind { Down, Move, Up, Key, Background, Foreground, Press, Open };

    Kind kind = Kind::Key;
    uint64_t frame = 0;
    // Touches only. A down says whether the mouse made it (the rest of the
    // touch keeps what its down said).
    int touchId = 0;
    bool mouse = false;
    engine::Vec2 at;
    // Presses only.
    engine::KeyPress key;
    // Opens only: a row of the table of modes.
    int mode = 0;

    bool isTouch() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }
    // Hands the input to the game, as the platform's event would.
    void deliver(engine::Application& app) const;

    // The word a replay file and the driver use for `kind` ("down" ... "key",
    // "background", "foreground", "press", "open").
    static const char* name(Kind kind);
    static std::optional<Kind> kindNamed(const std::string& word);
};

} // namespace tessellon
