// The one table between SDL's keys and the game's (engine::KeyCode): which
// keys the game hears when they go down, which releases are the back key,
// and the keys' names, as SDL_GetKeyFromName reads them ("Up", "Return",
// "Space", "1", "U" ...), with modifiers before them joined by '+'
// ("Ctrl+Z", "Shift+Tab"). The window, the headless driver and the replay
// files all use it. SDL's key codes (SDL_Keycode) and modifier states
// (SDL_Keymod) are passed as plain integers, so that the driver, which has
// no SDL on its include path, can ask too.
#pragma once

#include "engine/core/Platform.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

// The game's key of an SDL key, none for a key the game does not hear.
std::optional<engine::KeyCode> gameKeyOf(int32_t key);
// The modifiers of SDL's modifier state that the game tells apart.
unsigned gameModifiersOf(uint16_t mod);

// What the engine hears when `key` goes down with `mod` held (a key press,
// or Ctrl+Q's quit), and when it comes up (the back key, or the replay
// window's two keys). False when that means nothing to the engine. F11 is
// the window's own and is not in here. A held key repeats only the arrows.
bool keyDownEvent(int32_t key, uint16_t mod, bool repeat, engine::InputEvent& out);
bool keyUpEvent(int32_t key, engine::InputEvent& out);

// A key by its name: the SDL key and the modifiers named before it.
struct NamedKey {
    int32_t key = 0;
    uint16_t mod = 0;
};
// Case does not matter ("ctrl+z", "RETURN"); none for a name SDL does not know.
std::optional<NamedKey> keyNamed(const std::string& name);
// The name of a key press of the game, read back by keyNamed: "Ctrl+Z".
std::string keyPressName(const engine::KeyPress& press);

} // namespace backend
