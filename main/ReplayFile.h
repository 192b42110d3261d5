// A recorded session as text, one statement a line:
//
//   tessellon-replay 3                  the format and its version
//   program 0.1.0                       the tessellon that recorded it
//   seed 1234|none                      the seed its draws started from
//   records {"aaa0": {...}, ...}        the stored records it started from
//   FRAME down|move|up X Y ID DIGEST    a touch (design pixels, touch ID)
//   FRAME down X Y ID mouse DIGEST      a touch the mouse made
//   FRAME key|background|foreground DIGEST
//   FRAME press KEY DIGEST              a key the game hears ("Return", "Ctrl+Z")
//   FRAME open MODE DIGEST              a mode started by its number
//   end FRAME DIGEST                    where the session ended
//
// Each input holds the frame it reached the game at and the digest of the
// state it met (StateDigest, taken just before it was delivered); the end
// line the last frame and the digest of the final state. Frames never go
// back. Blank lines and lines starting with "#" are skipped. A session that
// was cut short (a crash, kill -9) has no end line; its last line may then be
// torn, without its line break, and is dropped. Version 1 had no seed line:
// its sessions drew from the generator's initial state, as "seed none".
// Versions 1 and 2 had no open line.
#pragma once

#include "main/SessionInput.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace tessellon {

struct ReplayInput {
    SessionInput input;
    std::string digest;
    int lineNumber = 0;
};

struct ReplayFile {
    static constexpr int formatVersion = 3;
    // The oldest version still read.
    static constexpr int firstVersion = 1;
    static constexpr const char* magic = "tessellon-replay";
    // Far longer than any real game (an hour of dragging is about 10 MB).
    static constexpr size_t maxBytes = 64 * 1024 * 1024;
    // Frames from one input to the next, or to the end: over nineteen days
    // of play, and about a minute of a headless check.
    static constexpr uint64_t maxFrameGap = 100000000;

    std::string program;
    // None: the generator's initial state.
    std::optional<uint32_t> seed;
    nlohmann::json records = nlohmann::json::object();
    std::vector<ReplayInput> inputs;
    bool hasEnd = false;
    uint64_t endFrame = 0;
    std::string endDigest;
    // A last line dropped as torn (0 for none).
    int tornLine = 0;

    // The first four lines, each ending in a line break.
    static std::string headerText(const std::string& program, std::optional<uint32_t> seed,
                                  const nlohmann::json& records);
    static std::string inputLine(const SessionInput& input, const std::string& digest);
    static std::string endLine(uint64_t frame, const std::string& digest);
};

struct ReplayParse {
    ReplayFile file;
    // Empty when the text is a whole replay; otherwise one sentence saying
    // why it is not one.
    std::string error;
};

ReplayParse parseReplay(const std::string& text);

} // namespace tessellon
