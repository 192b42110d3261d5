/*
 * Holds one best score per mode, with its date, and carries the set to and from a JSON file. The
 * calls belong in the order load, submit, save: load replaces the map with the file's content,
 * submit changes only the map, and save writes the whole map out. The outcome of load decides what
 * save may do, because a file that could not be opened for reading sets unreadable_, and save then
 * refuses. Content that does not decode is moved aside instead, and the board starts empty.
 */
#include "app/Leaderboard.h"

#include "app/ControlData.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/DataFile.h"
#include "engine/core/RecordKeeping.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kFormatVersion = 1;

// The whole text has to be a number that fits an int: "3" gives 3, while "", " 3" and "3x" fail. A
// leading minus is accepted, so negative modes can be loaded.
bool parseMode(const std::string& text, int& mode) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), mode);
    return ec == std::errc() && end == text.data() + text.size();
}

// Unsigned values are tested first because the JSON library also counts them as integers, and one
// beyond the range of int64_t would come out of the signed read as a different number. A score
// written as 3.0 is a float to the library and is refused.
bool isInt(const json& v) {
    if (v.is_number_unsigned()) {
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    if (!v.is_number_integer()) {
        return false;
    }
    auto i = v.get<int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

} // namespace

// Only the exact default, 30, is turned down; 29 and 31 both count.
bool Leaderboard::isRecord(int score) {
    return score != ControlData::defaultScoreMax;
}

Leaderboard::Leaderboard(std::string directory) : directory_(std::move(directory)) {}

std::string Leaderboard::path() const {
    return (fs::path(directory_) / fileName).string();
}

std::string Leaderboard::load() {
    entries_.clear();
    std::string file = path();
    engine::AtomicFile::removeStaleTemporaries(file);
    std::string text;
    std::string why;
    switch (engine::DataFile::read(file, engine::JsonLimits::leaderboard, text, why)) {
    case engine::DataFile::Read::Missing:
        return {};
    case engine::DataFile::Read::Denied:
    case engine::DataFile::Read::Directory:
        // Not damaged, only not ours to read: left as it is, never written over.
        unreadable_ = true;
        return why + "; the leaderboard is left as it is";
    case engine::DataFile::Read::Done:
        if (decode(text)) {
            return {};
        }
        break;
    default:
        break;
    }
    // decode stores entries as it goes, so modes read before the bad one are still in the map.
    // Clearing them keeps the rule that a file is taken whole or not at all.
    entries_.clear();
    std::string error;
    std::string aside = engine::AtomicFile::moveAside(file, error);
    return "unreadable " + file +
           (aside.empty() ? "; cannot move it aside: " + error : ", moved to " + aside) +
           "; starting an empty leaderboard";
}

bool Leaderboard::decode(const std::string& text) {
    std::string error;
    json doc = engine::parseBoundedJson(text, engine::JsonLimits::leaderboard, error);
    // A missing version yields null, which differs from 1, so such a file is refused like one with
    // another version number.
    if (doc.is_discarded() || !doc.is_object() || doc.value("version", json()) != kFormatVersion ||
        !doc.contains("modes") || !doc["modes"].is_object()) {
        return false;
    }
    for (const auto& [key, record] : doc["modes"].items()) {
        int mode = 0;
        if (!parseMode(key, mode) || !record.is_object() || !record.contains("score") ||
            !isInt(record["score"]) || !record.contains("date") || !record["date"].is_string()) {
            return false;
        }
        entries_[mode] = {record["score"].get<int>(), record["date"].get<std::string>()};
    }
    return true;
}

bool Leaderboard::submit(int mode, int score, const std::string& date) {
    // The menu submits every mode's stored best, played or not.
    if (!isRecord(score)) {
        return false;
    }
    auto found = entries_.find(mode);
    // With 120 stored, another 120 is turned away and 121 replaces both score and date.
    if (found != entries_.end() && found->second.score >= score) {
        return false;
    }
    entries_[mode] = {score, date};
    return true;
}

std::string Leaderboard::save() const {
    // The board never saw what the file holds, so writing it would drop those scores. The flag
    // stays set for the life of the object; another load does not clear it.
    if (unreadable_) {
        return "cannot read " + path() + ", so nothing is written over it";
    }
    if (std::string refused = engine::RecordKeeping::refusal(); !refused.empty()) {
        return refused;
    }
    json modes = json::object();
    for (const auto& [mode, entry] : entries_) {
        modes[std::to_string(mode)] = {{"score", entry.score}, {"date", entry.date}};
    }
    json doc = {{"version", kFormatVersion}, {"modes", std::move(modes)}};
    return engine::AtomicFile::write(path(), doc.dump(2) + "\n");
}
