// Where the game's buttons lead: the main menu, and the scene of each mode by
// its stored number (the rows of the table of modes, app/ModeTable.h). The
// application sets the home and installs each mode's part (ModeParts.h)
// once at start (ModeRegistry::install); the frame, the menu and the modes
// only read them, so none of them includes another.
#pragma once

#include "app/ModeTable.h"

#include <memory>

namespace engine {
class Scene;
}

class SceneRoutes {
public:
    SceneRoutes() = delete;

    using Factory = std::unique_ptr<engine::Scene> (*)();
    // The rows on the menu, and every row.
    static constexpr int kModeCount = modetable::kModeCount;
    static constexpr int kAllModeCount = modetable::kAllModeCount;

    static void setHome(Factory home);

    // The main menu, for the home buttons.
    static Factory home();
    // The scene of `mode`; null for a mode off the menu.
    static Factory mode(int mode);
    // The same for any row of the table, on the menu or not (the driver's
    // way to a mode without an icon).
    static Factory anyMode(int mode);
    // The scene that starts `mode`: its own, or mode 0's for a value outside
    // the table (a stored mode the game does not know).
    static Factory sceneOfMode(int mode);
};
