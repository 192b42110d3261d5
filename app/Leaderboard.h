// The desktop's stand-in for the host's leaderboard: the best score ever
// submitted for each mode, with the date it was first reached, kept in
// <directory>/leaderboard.json:
//   {"version": 1, "modes": {"3": {"score": 120, "date": "2026-12-23"}, ...}}
// A file of any other shape is moved aside (leaderboard.json.corrupt-N) and
// the board starts empty, as the store does with its own file; one that may
// not be read is left in place and never written over.
#pragma once

#include <map>
#include <string>

class Leaderboard {
public:
    struct Entry {
        int score = 0;
        std::string date;
    };

    static constexpr const char* fileName = "leaderboard.json";

    explicit Leaderboard(std::string directory);

    // Reads the file; a missing file is an empty board. "" on success, else
    // a warning worth logging (the board is then empty).
    std::string load();
    // A stored best that is still the default was never reached in a game.
    static bool isRecord(int score);

    // Keeps `score` when it is a record and beats the mode's best, or the
    // mode has none yet; true when it did. An equal score keeps the earlier
    // date.
    bool submit(int mode, int score, const std::string& date);
    // Replaces the file atomically; "" on success, else what went wrong.
    std::string save() const;

    // By mode number.
    const std::map<int, Entry>& entries() const { return entries_; }
    std::string path() const;

private:
    bool decode(const std::string& text);

    std::string directory_;
    std::map<int, Entry> entries_;
    bool unreadable_ = false;
};
