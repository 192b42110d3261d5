// How the game opens the files it keeps in its data directory, which a
// damaged disk, a careless script or another program may have replaced by
// anything: a reader takes only a regular file of a bounded size (opened
// without waiting, so a FIFO on the name cannot stall the game), and a
// writer replaces only a regular file, so a device or a file that another
// user owns is never replaced through a planted link.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

class DataFile {
public:
    DataFile() = delete;

    enum class Read {
        Done,      // `out` holds every byte
        Missing,   // nothing on the name
        Denied,    // there, but this user may not read it
        NotAFile,  // a FIFO, a device, a socket ... (through links too)
        Directory, // a directory on the name
        TooLarge,  // longer than the limit
        Failed,    // any other error
    };

    // Reads the file at `path` (following links), at most `maxBytes` of it.
    // Anything but Done leaves `out` alone and says why in `error`.
    static Read read(const std::string& path, size_t maxBytes, std::string& out,
                     std::string& error);
    // Reads any file or stream at `path`, at most `maxBytes` of it, for a
    // file the player names (a replay may come through a pipe).
    static Read readStream(const std::string& path, size_t maxBytes, std::string& out,
                           std::string& error);

    // "" when a write of `path` may replace `target`, the file it finally
    // names once links are followed; else why not. Without a link the
    // target must be absent or a regular file; through a link it must be a
    // regular file owned by the owner of the directory holding the link (or
    // absent, in a directory of that owner).
    static std::string refuseReplacing(const std::string& path, const std::string& target);
};

} // namespace engine
