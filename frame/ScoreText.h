// Score texts shared by the mode scenes and the game-over panel.
#pragma once

#include <string>

// What a score label shows for a value.
enum class ScoreFormat {
    SixDigit, // "000042"; values above 999999 keep all their digits
    Plain,    // "42"
    HiScore,  // "HI-Score: 42"
};

// `n` with leading zeros up to six digits. Negative values are never
// scores; they come out as "00000" followed by the value, like any n <= 9.
std::string getStringSixPoint(int n);

std::string formatScore(ScoreFormat format, int n);
