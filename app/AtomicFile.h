// Whole-file writes that a crash cannot tear: the text goes to <path>.tmp,
// is synced, and is renamed over <path>, so a reader finds either the old
// file or the new one. The same scheme as the engine's store, for the files
// the desktop host keeps beside it.
#pragma once

#include <string>

class AtomicFile {
public:
    AtomicFile() = delete;

    // "" on success, else what went wrong (the old file is then untouched).
    static std::string write(const std::string& path, const std::string& text);
    // Renames `path` to the first free <path>.corrupt-N, keeping a file that
    // could not be read for whoever wants to look at it. "" on success.
    static std::string moveAside(const std::string& path);
};
