// Writes the session being played as a replay (ReplayFile): the header with
// the seed the draws started from and the stored records as the session
// found them, then every input as it
// reaches the game, each line flushed at once so that a crash or a kill
// leaves every input up to that moment. Takes inputs from the window's
// events (observe) and from the headless driver (record).
#pragma once

#include "main/SessionInput.h"

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace engine {
struct InputEvent;
} // namespace engine

namespace tessellon {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;
    // A replacing recording that never finished leaves nothing behind.
    ~ReplayRecorder();

    // Creates `path` and writes the header; false with `error` set when the
    // file cannot be written. Call once the store's directory is set.
    // Replacing, the recording goes to a fresh temporary beside `path` that
    // finish() renames over it, so a recording cut short leaves `path` as it
    // was (for writing a replay again over the file it plays).
    bool open(const std::string& path, const std::string& program, std::optional<uint32_t> seed,
              std::string& error, bool replacing = false);

    // Stamps `input` with the current frame and the digest of the state it
    // meets, and writes it. Call just before the game takes it.
    void record(SessionInput input);
    // The window's events that are inputs of the game; others are ignored.
    void observe(const engine::InputEvent& event, engine::Vec2 design);
    // Writes the end line: the last frame and the final state's digest.
    // False when the recording could not be written whole.
    bool finish();

private:
    void write(const std::string& line);

    std::ofstream file_;
    std::string path_;
    // Replacing: where the recording goes until finish().
    std::string temporary_;
    bool failed_ = false;
};

} // namespace tessellon
