// The game's scenes by mode number, and the menu the home buttons lead to.
// Adding a mode is one line in the table in ModeRegistry.cpp.
#pragma once

class ModeRegistry {
public:
    ModeRegistry() = delete;

    // Fills SceneRoutes; the application calls it before its first scene.
    static void install();
};
