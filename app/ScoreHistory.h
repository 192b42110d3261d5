// What the scores panel tells besides the best: how many games of each mode
// were played and the last ten scores, newest first. Kept in the engine's
// UserDefault store beside the bests ("games" and "scores" + mode number:
// an int, and the scores as one string of numbers separated by spaces) and
// written as each game ends. A value of the wrong type reads as none, as
// every stored record does, and a word in the list that is not a score is
// passed over. Static only, never instantiated.
#pragma once

#include <string>
#include <vector>

class ScoreHistory {
public:
    ScoreHistory() = delete;

    static constexpr int kKept = 10;

    // One more game of `mode` ended with `score`; flushed at once.
    static void recordGame(int mode, int score);
    static int gamesPlayed(int mode);
    // At most kKept, newest first.
    static std::vector<int> lastScores(int mode);

    // The list's text and back; parse skips what is not a whole number from
    // 0 up and keeps at most kKept.
    static std::string format(const std::vector<int>& scores);
    static std::vector<int> parse(const std::string& text);
};
