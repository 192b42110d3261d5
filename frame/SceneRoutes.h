// Where the game's buttons lead: the main menu, and the scene of each mode by
// its stored number (0 to 6). The application fills the table once at start
// (ModeRegistry::install); the frame, the menu and the modes only read it, so
// none of them includes another.
#pragma once

#include <array>
#include <memory>

namespace engine {
class Scene;
}

class SceneRoutes {
public:
    SceneRoutes() = delete;

    using Factory = std::unique_ptr<engine::Scene> (*)();
    static constexpr int kModeCount = 7;

    static void setHome(Factory home);
    static void setModes(const std::array<Factory, kModeCount>& modes);

    // The main menu, for the home buttons.
    static Factory home();
    // The scene of `mode`; null for a mode without a scene or outside 0..6.
    static Factory mode(int mode);
    // The scene that starts `mode`: its own, or mode 0's for a value outside
    // 0..6 (a stored mode the game does not know).
    static Factory sceneOfMode(int mode);
};
