// What differs between the five mode scenes in the shared frame, as data:
// how the pause button and the back key treat the pause overlay, where the
// veil sits, when a new best score is stored on the way out, and the score
// display's constants. A mode scene hands one of the presets to GameFrame.
#pragma once

#include "frame/ScoreStyle.h"

enum class PauseButtonRule {
    // Closes the panel while it shows, else opens it; a click either way.
    ToggleWithClick,
    // Nothing at all while the veil is up; else a click and open.
    OpenWithClick,
    // Open without a click (which does nothing while the veil is up).
    OpenSilently,
};

enum class BackKeyRule {
    // Closes a showing panel silently; otherwise a click and open.
    CloseSilentlyOrOpenWithClick,
    // Veil up: closes a showing panel (over game over: nothing). Veil down:
    // opens. Never a click.
    ToggleSilently,
    Ignore,
};

struct FrameRules {
    PauseButtonRule pauseButton;
    BackKeyRule backKey;
    // Z-order of the veil layerDim in the scene.
    int dimZ;
    // Opening the pause overlay stores a best score above the stored one
    // (the jewel mode, which stands still under it: replay and home then
    // find nothing left to store).
    bool storeBestOnPause;
    ScoreStyle score;

    // The block-puzzle scene builds its own labels and floating label; its
    // preset's counter is its own (+10 a frame, plain texts).
    static const FrameRules block;
    static const FrameRules pop;
    static const FrameRules colour;
    static const FrameRules line;
    static const FrameRules jewel;
};
