// A fresh directory under $TMPDIR (or /tmp) that goes, with everything in it,
// when the object does: where a replay keeps the records it plays from.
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
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace tessellon
