// Where the menu lays out a mode's icon (SceneMenu::iconPlace over the
// table of modes), for tests that start a mode from the menu: the driver's
// "tap X Y" on it. A run that can read the menu's dump takes the place from
// there (GameBot.h's startMode).
#pragma once

#include "menu/SceneMenu.h"

#include <string>

namespace testsupport {

inline std::string iconTap(int mode) {
    engine::Vec2 at = SceneMenu::iconPlace(mode, SceneMenu::kModeCount);
    return "tap " + std::to_string(at.x) + " " + std::to_string(at.y);
}

} // namespace testsupport
