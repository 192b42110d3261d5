// The game's modes, by their stored number (the index): the name the
// leaderboard, the menu's icon and the manual call a mode by, the emblem
// its icon shows, and what its keys do. The menu lays out one icon per row,
// the asset generator draws one icon per row, the stored best of a mode is
// "aaa" + its number. What else a row needs (its scene, rules card, move
// picture, bot...) its folder under modes/ gives by the row's name, through
// TESSELLON_MODE_FOLDERS below. The standard library only, so that the
// build's tools read it too.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

enum class ModeEmblem { Tile, Bomb, Clock, Ball, Colour, Line, Gem };

struct ModeInfo {
    const char* name;
    ModeEmblem emblem;
    // One or two sentences for the manual; modes in a row with the same
    // text share one entry there.
    const char* keys;
    // Whether the player sees it: an icon on the menu, a best on the
    // leaderboard, a line in the manual. A row off the menu is the template
    // mode, built and played by the tests and opened by its number through
    // the headless driver's `open`.
    bool onMenu = true;
    // The files of the pictures only this mode draws, blank-separated
    // ("dots/dot.png dots/board.png"), for the asset catalog; the art
    // generator draws them (tools/art/modes/<Folder>Art.cpp). The first
    // modes' own are in the catalog's list itself.
    const char* pictures = "";
};

// The folders that give the rows their parts, each by the rows' names: in
// the game modes/<folder>/<Folder>Mode.cpp (`modeparts::<folder>`: scene,
// rules card, the pictures the menu decodes ahead), in the art generator
// tools/art/modes/<Folder>Art.cpp (`artparts::<folder>`: the move picture,
// its own pictures), in the tests' support tests/support/modes/
// <Folder>Testing.cpp (`testparts::<folder>`: bot, picture checks) and
// <Folder>Gestures.cpp (`gestureparts::<folder>`: the soak's gestures).
// Each side calls every folder named here, so a folder without one of its
// four functions fails the build's link, and a row no folder gives a part
// stops the game, the art generator or the tests at start.
#define TESSELLON_MODE_FOLDERS(X) X(block) X(pop) X(colour) X(line) X(jewel) X(lights)

namespace modetable {

inline constexpr const char* kBlockKeys =
    "1, 2, 3 pick up a tray piece, the arrow keys carry it over the board, Enter or Space lets "
    "go, its number again or Delete puts it back.";

// The template mode's keys, and the mark of a row off the menu (the build
// counts the desktop files' modes by the rows without it).
inline constexpr const char* kLightsKeys =
    "The arrow keys move the cursor, Enter or Space toggles the cell and its neighbours.";
inline constexpr bool kOffMenu = false;

inline constexpr auto kModes = std::to_array<ModeInfo>({
    {"Classic", ModeEmblem::Tile, kBlockKeys},
    {"Bomb", ModeEmblem::Bomb, kBlockKeys},
    {"Time", ModeEmblem::Clock, kBlockKeys},
    {"Pop", ModeEmblem::Ball,
     "The arrow keys move the cursor, Enter or Space pops, U or Ctrl+Z undoes."},
    {"Colour", ModeEmblem::Colour, "The arrow keys swipe."},
    {"Line", ModeEmblem::Line,
     "The arrow keys move the cursor, Enter or Space picks a ball, then sends it."},
    {"Jewel", ModeEmblem::Gem,
     "Left and Right shift the piece, Down drops it, Up or Space cycles its colours."},
    {"Lights", ModeEmblem::Tile, kLightsKeys, kOffMenu},
});

// Every row, and the rows on the menu, which come first: what the player
// sees counts kModeCount.
inline constexpr int kAllModeCount = static_cast<int>(kModes.size());
inline constexpr int kModeCount = [] {
    int count = 0;
    while (count < kAllModeCount && kModes[static_cast<size_t>(count)].onMenu) {
        ++count;
    }
    return count;
}();
static_assert(
    [] {
        for (int i = kModeCount; i < kAllModeCount; ++i) {
            if (kModes[static_cast<size_t>(i)].onMenu) {
                return false;
            }
        }
        return true;
    }(),
    "the rows on the menu come first");

// The row named `name`, or -1.
constexpr int rowNamed(std::string_view name) {
    for (int i = 0; i < kAllModeCount; ++i) {
        if (name == kModes[static_cast<size_t>(i)].name) {
            return i;
        }
    }
    return -1;
}

// "menu/mode_00.png" ...: the picture of the mode's icon.
inline std::string iconFile(int mode) {
    char file[32];
    std::snprintf(file, sizeof file, "menu/mode_%02d.png", mode);
    return file;
}

// The number in words, for the texts that count the modes.
inline const char* countInWords() {
    static const char* const words[] = {"no",    "one",   "two",  "three", "four",   "five",  "six",
                                        "seven", "eight", "nine", "ten",   "eleven", "twelve"};
    return kModeCount < static_cast<int>(std::size(words)) ? words[kModeCount] : "many";
}

} // namespace modetable
