// The game's scenes by mode number, and the menu the home buttons lead to.
// Each row of the table of modes (ModeTable.h) has its scene here.
#pragma once

class ModeRegistry {
public:
    ModeRegistry() = delete;

    // Fills SceneRoutes; the application calls it before its first scene.
    static void install();
};
