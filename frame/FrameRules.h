// What differs between the five mode scenes in the shared frame, as data:
// how the pause button and the back key treat the pause overlay, where the
// veil sits, when a new best score is stored on the way out, the score
// display's constants, and the scene's look: its backdrop, the board's
// pictures and the pause button's place and scale. A mode scene hands one of
// the presets to GameFrame.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ScoreStyle.h"

#include <array>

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

// A picture under the board, centred at `at` (design pixels); none while
// `file` is null.
struct BoardPicture {
    const char* file = nullptr;
    engine::Vec2 at;
};

struct SceneLook {
    // The backdrop "pop/bg_game.jpg" at the screen's centre, tinted grey
    // (166, 166, 166) or not; then the board's pictures, in order.
    bool greyBackdrop = false;
    std::array<BoardPicture, 2> board;
    engine::Vec2 pauseAt;
    float pauseScale = 1.0f;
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
    SceneLook look;

    // The block-puzzle scene floats its points itself, at a place of its own.
    static const FrameRules block;
    static const FrameRules pop;
    static const FrameRules colour;
    static const FrameRules line;
    static const FrameRules jewel;
};
