/*
 * Counts the games of each mode and keeps its latest scores in the engine's store. recordGame
 * reads both values through gamesPlayed and lastScores, updates them and writes them back, so
 * whatever those two discard on reading is gone from the store after the next game. The list is
 * stored as text, written by format and read by parse.
 */
#include "app/ScoreHistory.h"

#include "engine/core/UserDefault.h"

#include <charconv>
#include <climits>
#include <sstream>

namespace {

std::string keyGames(int mode) {
    return "games" + std::to_string(mode);
}

std::string keyScores(int mode) {
    return "scores" + std::to_string(mode);
}

} // namespace

void ScoreHistory::recordGame(int mode, int score) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const int games = gamesPlayed(mode);
    // The count stays at INT_MAX once there, since adding one would overflow.
    store->setIntegerForKey(keyGames(mode), games < INT_MAX ? games + 1 : games);
    std::vector<int> scores = lastScores(mode);
    scores.insert(scores.begin(), score);
    // The newest score is at the front, so cutting the tail drops the oldest: an eleventh score
    // pushes out the first.
    if (scores.size() > static_cast<size_t>(kKept)) {
        scores.resize(kKept);
    }
    store->setStringForKey(keyScores(mode), format(scores));
    store->flush();
}

int ScoreHistory::gamesPlayed(int mode) {
    const int games = engine::UserDefault::getInstance()->getIntegerForKey(keyGames(mode), 0);
    return games > 0 ? games : 0;
}

std::vector<int> ScoreHistory::lastScores(int mode) {
    return parse(engine::UserDefault::getInstance()->getStringForKey(keyScores(mode), ""));
}

std::string ScoreHistory::format(const std::vector<int>& scores) {
    std::string text;
    for (int score : scores) {
        if (!text.empty()) {
            text += ' ';
        }
        text += std::to_string(score);
    }
    return text;
}

std::vector<int> ScoreHistory::parse(const std::string& text) {
    std::vector<int> scores;
    std::istringstream words(text);
    std::string word;
    // The limit counts accepted scores, not words: "80 x -5 120" gives 80 and 120.
    while (words >> word && scores.size() < static_cast<size_t>(kKept)) {
        int score = 0;
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), score);
        // from_chars stops at the first character that does not fit, so without the test of end
        // the word "12a" would pass as 12.
        if (ec == std::errc() && end == word.data() + word.size() && score >= 0) {
            scores.push_back(score);
        }
    }
    return scores;
}
