/*
 * Renders a board as one complete HTML page held in a string. Fixed head and tail text surround
 * the table rows, and writeRow() makes each row from a mode and an optional entry. Known modes
 * always get a row, played or not; other modes follow only if the board holds them.
 */
#include "app/LeaderboardPage.h"

#include <iterator>
#include <sstream>

namespace {

constexpr const char* kModeNames[] = {
    "Blocks", "Blocks with bombs", "Blocks against the clock", "Pop", "Colour", "Line", "Jewel",
};
constexpr int kModeCount = static_cast<int>(std::size(kModeNames));

// Leaves the table open after its heading row; kTail closes it, so only rows may be written
// between the two.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tessellon: best scores</title>
<style>
body { font-family: sans-serif; background: #20263a; color: #f2f2f2; margin: 2em; }
h1 { font-weight: normal; }
table { border-collapse: collapse; }
th, td { padding: 0.4em 1.2em; border-bottom: 1px solid #4a5270; text-align: left; }
td.score { text-align: right; font-variant-numeric: tabular-nums; }
</style>
</head>
<body>
<h1>Tessellon: best scores</h1>
<table>
<tr><th>Game</th><th>Best score</th><th>Reached on</th></tr>
)";

constexpr const char* kTail = "</table>\n</body>\n</html>\n";

std::string modeName(int mode) {
    if (mode >= 0 && mode < kModeCount) {
        return kModeNames[mode];
    }
    return "Mode " + std::to_string(mode);
}

// A null entry stands for a mode without a score. The date is escaped because the board accepts
// any string from its file, while the score is always a plain number.
void writeRow(std::ostream& out, int mode, const Leaderboard::Entry* entry) {
    out << "<tr><td>" << LeaderboardPage::escape(modeName(mode)) << "</td><td class=\"score\">"
        << (entry ? std::to_string(entry->score) : "-") << "</td><td>"
        << (entry ? LeaderboardPage::escape(entry->date) : "not played yet") << "</td></tr>\n";
}

} // namespace

std::string LeaderboardPage::html(const Leaderboard& board) {
    const auto& entries = board.entries();
    std::ostringstream out;
    out << kHead;
    // For a board holding modes 3 and 9, this loop writes rows 0 to 6 with only 3 filled in, and
    // the next loop adds "Mode 9" and passes over 3.
    for (int mode = 0; mode < kModeCount; ++mode) {
        auto found = entries.find(mode);
        writeRow(out, mode, found == entries.end() ? nullptr : &found->second);
    }
    for (const auto& [mode, entry] : entries) {
        if (mode < 0 || mode >= kModeCount) {
            writeRow(out, mode, &entry);
        }
    }
    out << kTail;
    return out.str();
}

std::string LeaderboardPage::escape(const std::string& text) {
    std::string out;
    // A lower bound that avoids early reallocations; the result grows beyond it when characters
    // are replaced.
    out.reserve(text.size());
    for (char c : text) {
        // Each source character is handled once, so the ampersand that a replacement brings in is
        // not escaped again. Both kinds of quote are covered, which lets the result stand inside
        // an attribute value as well. Bytes of multi-byte UTF-8 characters match no case and pass
        // through unchanged.
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out += c;
        }
    }
    return out;
}
