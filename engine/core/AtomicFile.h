// Whole-file writes that a crash cannot tear: the text goes to a fresh
// temporary file beside the target (<name>.tmp-XXXXXX, created exclusively,
// never through a link), is synced, and is renamed over the target, so a
// reader finds either the old file or the new one, even with two writers at
// once. A target that is a symbolic link is written through: the file the
// link leads to is replaced and the link stays, as long as it is a regular
// file of the data directory's owner (DataFile::refuseReplacing); anything
// else on the name, a device or a FIFO, is refused and left alone. Also the setting aside of a
// file that could not be read, kept for whoever wants to look at it. The
// store and the desktop host's files all keep their files this way.
#pragma once

#include <string>

namespace engine {

class AtomicFile {
public:
    AtomicFile() = delete;

    // Gives the random part of a temporary name; tests replace it to plant
    // something on the name a write is about to take.
    using NameSource = std::string (*)();

    // "" on success, else what went wrong (the old file is then untouched
    // and no temporary is left). A rename that could not be made durable
    // (the directory would not sync) still counts as written; `syncWarning`,
    // when given, says so. A new file gets mode 0644 less the umask; a
    // replaced one keeps its mode.
    static std::string write(const std::string& path, const std::string& text,
                             std::string* syncWarning = nullptr);
    // Renames `path` to the first free <path>.corrupt-N and returns the new
    // name, or "" with `error` set when it cannot be moved.
    static std::string moveAside(const std::string& path, std::string& error);
    // Removes what writes of `path` left behind when their process died
    // before the rename (and <path>.tmp, the name older versions used). Only
    // for the one writer of a data directory: another writer's temporary
    // would go with them.
    static void removeStaleTemporaries(const std::string& path);
    // True for a name write() gives its temporaries.
    static bool isTemporaryName(const std::string& fileName, const std::string& targetName);

    // nullptr restores the random names.
    static void setNameSource(NameSource source);

    // Hears the path of every file write() has put in place. A platform whose
    // files need one more step to outlast the program (a browser page copies
    // its files into the browser's own store) takes that step here. nullptr
    // for none, the default.
    using WriteListener = void (*)(const std::string& path);
    static void setWriteListener(WriteListener listener);
};

} // namespace engine
