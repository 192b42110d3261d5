// The game's scenes by mode number, and the menu the home buttons lead to:
// every folder of the table of modes (ModeTable.h) gives its rows' parts.
#pragma once

class ModeRegistry {
public:
    ModeRegistry() = delete;

    // Gathers every folder's parts and installs them (ModeParts.h), after
    // the home for SceneRoutes; the application calls it before its first
    // scene. Stops the program when a row has no part.
    static void install();
};
