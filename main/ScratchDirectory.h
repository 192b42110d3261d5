// A fresh directory under $TMPDIR (or /tmp) that goes, with everything in it,
// when the object does: where a replay keeps the records it plays from. A
// replay killed outright leaves its directory; the next one removes those
// that no running replay holds (their lock is free) and are over a minute
// old.
#pragma once

#include <string>

namespace tessellon {

class ScratchDirectory {
public:
    ScratchDirectory() = default;
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;
    ~ScratchDirectory();

    // False, with `error` set, when no directory can be made.
    bool create(std::string& error);
    // Removes what killed replays left.
    static void removeStale();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace tessellon
