/*
 * Maps key codes, modifier states and key names between SDL and the engine, keeping no state
 * between calls. A press runs through gameKeyOf and gameModifiersOf, while a release is matched
 * against SDL codes directly; both event functions write `out` only when they return true.
 * keyNamed and keyPressName go from text to key and back, and share kModifiers with
 * gameModifiersOf, so the three agree on the modifiers.
 */
#include "platform/sdl/SdlKeys.h"

#include <SDL.h>
#include <array>
#include <cctype>
#include <utility>

namespace backend {

namespace {

using engine::KeyCode;
using Kind = engine::InputEvent::Kind;

// The named keys; digits and letters follow from their ranges. The first
// SDL key of a game key is the one its name comes from.
constexpr std::array<std::pair<SDL_Keycode, KeyCode>, 11> kNamed{{
    {SDLK_UP, KeyCode::Up},
    {SDLK_DOWN, KeyCode::Down},
    {SDLK_LEFT, KeyCode::Left},
    {SDLK_RIGHT, KeyCode::Right},
    {SDLK_RETURN, KeyCode::Enter},
    {SDLK_KP_ENTER, KeyCode::Enter},
    {SDLK_SPACE, KeyCode::Space},
    {SDLK_TAB, KeyCode::Tab},
    {SDLK_DELETE, KeyCode::Delete},
    {SDLK_KP_PERIOD, KeyCode::Delete},
    {SDLK_F1, KeyCode::F1},
}};

// `sdl` is a mask of the left and right keys together. The table's order is also the order
// keyPressName writes.
struct Modifier {
    const char* name;
    unsigned bit;
    Uint16 sdl;
};
constexpr std::array<Modifier, 3> kModifiers{{
    {"Ctrl", engine::keymod::kCtrl, KMOD_CTRL},
    {"Shift", engine::keymod::kShift, KMOD_SHIFT},
    {"Alt", engine::keymod::kAlt, KMOD_ALT},
}};

bool isArrow(KeyCode key) {
    return key == KeyCode::Up || key == KeyCode::Down || key == KeyCode::Left ||
           key == KeyCode::Right;
}

// Letters need KeyCode::A to Z to be consecutive: C is two past A, so it gives SDLK_c.
std::optional<SDL_Keycode> sdlKeyOf(KeyCode key) {
    if (int digit = engine::digitOf(key); digit >= 0) {
        return SDLK_0 + digit;
    }
    if (key >= KeyCode::A && key <= KeyCode::Z) {
        return SDLK_a + (static_cast<int>(key) - static_cast<int>(KeyCode::A));
    }
    for (const auto& [sdl, game] : kNamed) {
        if (game == key) {
            return sdl;
        }
    }
    return std::nullopt;
}

// Whether `text` starts with "<name>+", in any case.
bool startsWithModifier(const std::string& text, size_t at, const std::string& name) {
    // The 2 is the '+' and at least one character of key after it: "Ctrl+" alone is refused, while
    // "Ctrl++" leaves "+" as the key.
    if (text.size() < at + name.size() + 2) {
        return false;
    }
    for (size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[at + i])) !=
            std::tolower(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return text[at + name.size()] == '+';
}

} // namespace

// Keypad digits lie outside both ranges and kNamed, so they give none.
std::optional<KeyCode> gameKeyOf(int32_t key) {
    if (key >= SDLK_0 && key <= SDLK_9) {
        return engine::digitKey(key - SDLK_0);
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return engine::letterKey(static_cast<char>('a' + (key - SDLK_a)));
    }
    for (const auto& [sdl, game] : kNamed) {
        if (sdl == key) {
            return game;
        }
    }
    return std::nullopt;
}

unsigned gameModifiersOf(uint16_t mod) {
    unsigned out = 0;
    for (const Modifier& m : kModifiers) {
        // Either side's key is enough, hence a test for nonzero and not for the whole mask.
        if ((mod & m.sdl) != 0) {
            out |= m.bit;
        }
    }
    return out;
}

bool keyDownEvent(int32_t key, uint16_t mod, bool repeat, engine::InputEvent& out) {
    // Ctrl+Q quits, as in every desktop program; the window closing does the
    // same.
    if (key == SDLK_q && (mod & KMOD_CTRL) != 0) {
        // Returning here keeps a held Ctrl+Q from falling through and becoming a press of Q.
        if (repeat) {
            return false;
        }
        out = {};
        out.kind = Kind::Quit;
        return true;
    }
    std::optional<KeyCode> game = gameKeyOf(key);
    // Holding an arrow walks the cursor on; no other key acts twice.
    if (!game || (repeat && !isArrow(*game))) {
        return false;
    }
    out = {};
    out.kind = Kind::KeyPress;
    out.key = {*game, gameModifiersOf(mod)};
    return true;
}

bool keyUpEvent(int32_t key, engine::InputEvent& out) {
    // Only these three releases mean "back", and two more steer a replay;
    // every other release, the modifiers included, is swallowed.
    Kind kind = Kind::BackKey;
    // Space and Right are in kNamed too, so one tap gives a KeyPress going down and this kind
    // coming up.
    if (key == SDLK_SPACE) {
        kind = Kind::PauseKey;
    } else if (key == SDLK_RIGHT) {
        kind = Kind::FasterKey;
    } else if (key != SDLK_ESCAPE && key != SDLK_BACKSPACE && key != SDLK_AC_BACK) {
        return false;
    }
    out = {};
    out.kind = kind;
    return true;
}

std::optional<NamedKey> keyNamed(const std::string& name) {
    NamedKey named;
    size_t at = 0;
    bool more = true;
    // Passes repeat until one finds no modifier, so any order works: "Shift+Ctrl+Z" takes Shift in
    // the first pass (at = 6), Ctrl in the second (at = 11), and leaves "Z".
    while (more) {
        more = false;
        for (const Modifier& m : kModifiers) {
            if (startsWithModifier(name, at, m.name)) {
                named.mod = static_cast<uint16_t>(named.mod | m.sdl);
                at += std::string(m.name).size() + 1;
                more = true;
            }
        }
    }
    named.key = SDL_GetKeyFromName(name.substr(at).c_str());
    if (named.key == SDLK_UNKNOWN) {
        return std::nullopt;
    }
    return named;
}

std::string keyPressName(const engine::KeyPress& press) {
    std::string name;
    for (const Modifier& m : kModifiers) {
        if ((press.modifiers & m.bit) != 0) {
            name += std::string(m.name) + "+";
        }
    }
    // Keypad Enter reached the game as Enter, so it is named "Return" here.
    std::optional<SDL_Keycode> key = sdlKeyOf(press.key);
    return name + (key ? SDL_GetKeyName(*key) : "Back");
}

} // namespace backend
