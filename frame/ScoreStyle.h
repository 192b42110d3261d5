// The score display's constants for one mode scene: the two labels, the
// rolling counter's steps and texts, and the floating "+points" label. The
// values live in FrameRules, one set per mode scene.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ScoreText.h"

// The easing of the floating label's growth to full size.
enum class ScoreGrowEase { BackOut, BounceOut };

// A floating "+points" label: grows from `startScale` to 1.0, holds, rises
// by `rise` and removes itself; when `fades`, it also waits 0.6 s and fades
// out over 1 s. `riseTo` moves it to its end point instead of by an offset
// (the same path; the in-between points are computed differently).
struct FloatStyle {
    float fontSize;
    int z;
    bool fades;
    float startScale;
    float growTime;
    ScoreGrowEase growEase;
    float holdTime;
    float rise;
    float riseTime;
    bool riseTo = false;
};

struct ScoreStyle {
    // Rolling counter: the big step while the gap is above 1000, else the
    // small one, which stops at the score.
    int bigStep;
    int smallStep;
    ScoreFormat shownFormat; // labelScore
    ScoreFormat bestFormat;  // labelScoreMax

    // The labels as initScoreLabels builds them.
    float bestFontSize;
    engine::Vec2 bestAnchor;
    engine::Vec2 bestPosition;
    float shownFontSize;
    engine::Vec2 shownPosition;

    FloatStyle floating;

    // labelScore's anchor: centred, unless a preset says otherwise.
    engine::Vec2 shownAnchor{0.5f, 0.5f};
    // What labelScore shows until the counter first moves; null: the
    // counter's own text.
    const char* shownStart = nullptr;
    // The font of the labels and of every text the scene adds (addText).
    const char* font = "fonts/fonts_game.ttf";
};
