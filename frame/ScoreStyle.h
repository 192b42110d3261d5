// The score display's constants for one mode scene: the two labels, the
// rolling counter's steps and texts, and the floating "+points" label. The
// values live in FrameRules, one set per mode scene.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ScoreText.h"

// The easing of the floating label's growth to full size.
enum class ScoreGrowEase { BackOut, BounceOut };

struct ScoreStyle {
    // Rolling counter: the big step while the gap is above 1000, else the
    // small one (which may overshoot by less than a step).
    int bigStep;
    int smallStep;
    ScoreFormat shownFormat; // labelScore
    ScoreFormat bestFormat;  // labelScoreMax

    // The labels as initScoreLabels builds them; labelScore is centred.
    float bestFontSize;
    engine::Vec2 bestAnchor;
    engine::Vec2 bestPosition;
    float shownFontSize;
    engine::Vec2 shownPosition;

    // Floating label: grows from 0.01 to 1.0, holds, rises and removes
    // itself; when `floatFades`, it also waits 0.6 s and fades out over 1 s.
    float floatFontSize;
    int floatZ;
    bool floatFades;
    float floatGrowTime;
    ScoreGrowEase floatGrowEase;
    float floatHoldTime;
    float floatRise;
    float floatRiseTime;
};
