// What the block-puzzle scene's files share: its design values (colours,
// the tray's deal point, the paces of its effects and clocks, z-orders) and
// small conversions between board points and the engine's points.
#pragma once

#include "engine/base/Vec2.h"
#include "modes/block/rules/BlockBoard.h"
#include "modes/common/Grid.h"

#include <cstdio>
#include <string>

namespace blocklayout {

using engine::Vec2;

inline constexpr int kBoardSize = BlockBoard::kSize;
inline constexpr int kColourCount = 5;
inline constexpr int kColourBomb = BlockBoard::kBomb;
inline constexpr Vec2 kDealFrom{744.0f, 220.0f};
inline constexpr Vec2 kTutorialGoalCell{2.0f, 2.0f};
inline constexpr int kBombEvery = 5;
inline constexpr float kWaveSecondsPerStep = 0.05f;
inline constexpr float kAdvertEverySeconds = 60.0f;

inline constexpr int kZBackdrop = 0;
inline constexpr int kZBoard = 2;
inline constexpr int kZText = 3;
inline constexpr int kZEffect = 4;
inline constexpr int kZMessage = 6;

inline std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

inline Vec2 cellAt(int column, int row) {
    return {static_cast<float>(column), static_cast<float>(row)};
}

inline BoardPoint placeOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

} // namespace blocklayout
