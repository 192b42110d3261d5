// The options of the `tessellon` command line, and their parser. Parsing is
// a pure function so every malformed form can be tested without a process.
// optionHelp() is the one description of the options: --help prints it and
// the build writes the manual page from it (ManPage.h), so neither can drift.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessellon {

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool fullscreen = false;
    // 0 x 0: the platform chooses.
    int windowWidth = 0;
    int windowHeight = 0;
    // Empty: the per-user data directory.
    std::string dataDir;
    // "software", "gl", or empty when not given (TESSELLON_RENDERER decides).
    std::string renderer;
    // Empty: none given ("-" is standard input).
    std::string script;
    // Empty: standard output.
    std::string out;
    // Empty: the session is not recorded.
    std::string record;
    // Empty: play, rather than replay a recorded session.
    std::string replay;
    // None: a window deals from a new seed, a headless run from the
    // generator's initial state (GameSeed).
    std::optional<uint32_t> seed;
    // --tips or --no-tips, if given (tipsOn() decides).
    std::optional<bool> tips;

    // Rules cards: asked for, or else in a window game that is neither
    // recorded nor replayed (those run as the headless driver does).
    bool tipsOn() const { return tips.value_or(!headless && record.empty() && replay.empty()); }
};

struct ParseResult {
    Options options;
    // Empty when the command line is good; otherwise one line saying why.
    std::string error;
};

// `args` excludes the program name.
ParseResult parseOptions(const std::vector<std::string>& args);

struct OptionHelp {
    const char* name;     // "--data-dir"
    const char* argument; // "DIR", or "" for none
    // What it does, one short line each; a line in parentheses adds a note.
    std::vector<const char*> lines;
};

// Every option, in the order the usage lists them.
const std::vector<OptionHelp>& optionHelp();

// The usage text printed by --help and after an error.
const std::string& usageText();

} // namespace tessellon
