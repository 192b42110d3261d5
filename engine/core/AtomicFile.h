// Whole-file writes that a crash cannot tear: the text goes to <path>.tmp,
// is synced, and is renamed over <path>, so a reader finds either the old
// file or the new one. Also the setting aside of a file that could not be
// read, kept for whoever wants to look at it. The store and the desktop
// leaderboard both keep their files this way.
#pragma once

#include <string>

namespace engine {

class AtomicFile {
public:
    AtomicFile() = delete;

    // "" on success, else what went wrong (the old file is then untouched
    // and no temporary is left). A rename that could not be made durable
    // (the directory would not sync) still counts as written; `syncWarning`,
    // when given, says so.
    static std::string write(const std::string& path, const std::string& text,
                             std::string* syncWarning = nullptr);
    // Renames `path` to the first free <path>.corrupt-N and returns the new
    // name, or "" with `error` set when it cannot be moved.
    static std::string moveAside(const std::string& path, std::string& error);
};

} // namespace engine
