// The one table between SDL's keys and the game's: names as the driver and
// the replay files write them, what goes down as a key press, what repeats,
// and which releases are the back key.
#include "platform/sdl/SdlKeys.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using engine::KeyCode;
using engine::KeyPress;
using Kind = engine::InputEvent::Kind;
namespace keymod = engine::keymod;

// The press a name gives, as the driver's `press` delivers it.
std::optional<KeyPress> pressNamed(const std::string& name) {
    std::optional<backend::NamedKey> named = backend::keyNamed(name);
    engine::InputEvent event;
    if (!named || !backend::keyDownEvent(named->key, named->mod, false, event) ||
        event.kind != Kind::KeyPress) {
        return std::nullopt;
    }
    return event.key;
}

TEST(SdlKeys, NamesGiveTheGamesKeysWithTheirModifiers) {
    struct Case {
        const char* name;
        std::optional<KeyPress> press;
    };
    const Case cases[] = {
        {"Up", KeyPress{KeyCode::Up}},
        {"down", KeyPress{KeyCode::Down}},
        {"Left", KeyPress{KeyCode::Left}},
        {"Right", KeyPress{KeyCode::Right}},
        {"Return", KeyPress{KeyCode::Enter}},
        {"Keypad Enter", KeyPress{KeyCode::Enter}},
        {"Space", KeyPress{KeyCode::Space}},
        {"Tab", KeyPress{KeyCode::Tab}},
        {"Shift+Tab", KeyPress{KeyCode::Tab, keymod::kShift}},
        {"Delete", KeyPress{KeyCode::Delete}},
        {"1", KeyPress{KeyCode::Digit1}},
        {"3", KeyPress{KeyCode::Digit3}},
        {"u", KeyPress{KeyCode::U}},
        {"U", KeyPress{KeyCode::U}},
        {"Ctrl+Z", KeyPress{KeyCode::Z, keymod::kCtrl}},
        {"ctrl+alt+z", KeyPress{KeyCode::Z, keymod::kCtrl | keymod::kAlt}},
        // Not the game's: the back key goes up, the rest is not heard.
        {"Escape", std::nullopt},
        {"Backspace", std::nullopt},
        {"F5", std::nullopt},
        {"Left Shift", std::nullopt},
        {"Ctrl+", std::nullopt},
        {"NoSuchKey", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pressNamed(c.name), c.press);
        if (c.press) {
            // The name a replay file writes reads back as the same press.
            EXPECT_EQ(pressNamed(backend::keyPressName(*c.press)), c.press);
        }
    }
    EXPECT_EQ(backend::keyPressName({KeyCode::Z, keymod::kCtrl}), "Ctrl+Z");
    EXPECT_EQ(backend::keyPressName({KeyCode::Enter}), "Return");
    EXPECT_FALSE(backend::keyNamed("NoSuchKey"));
}

TEST(SdlKeys, OnlyArrowsRepeatAndCtrlQQuits) {
    engine::InputEvent event;
    EXPECT_TRUE(backend::keyDownEvent(SDLK_UP, KMOD_NONE, true, event));
    EXPECT_EQ(event.kind, Kind::KeyPress);
    EXPECT_FALSE(backend::keyDownEvent(SDLK_RETURN, KMOD_NONE, true, event));
    EXPECT_FALSE(backend::keyDownEvent(SDLK_1, KMOD_NONE, true, event));
    ASSERT_TRUE(backend::keyDownEvent(SDLK_q, KMOD_RCTRL, false, event));
    EXPECT_EQ(event.kind, Kind::Quit);
    EXPECT_FALSE(backend::keyDownEvent(SDLK_q, KMOD_LCTRL, true, event));
    ASSERT_TRUE(backend::keyDownEvent(SDLK_z, KMOD_LCTRL | KMOD_NUM | KMOD_CAPS, false, event));
    EXPECT_EQ(event.key, (KeyPress{KeyCode::Z, keymod::kCtrl})) << "lock keys are not modifiers";

    for (SDL_Keycode back : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        ASSERT_TRUE(backend::keyUpEvent(back, event));
        EXPECT_EQ(event.kind, Kind::BackKey);
    }
    EXPECT_FALSE(backend::keyUpEvent(SDLK_RETURN, event));
    EXPECT_FALSE(backend::keyDownEvent(SDLK_ESCAPE, KMOD_NONE, false, event));
}

} // namespace
