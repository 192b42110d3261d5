// Whether the player's records reach the disk, for the notice the scenes
// show while they do not (a read-only or full disk, a store the player may
// not read, a data directory another game has taken over). A guard that the
// program installs says whether the data directory may be written at all:
// only the holder of its lock writes there.
#pragma once

#include <functional>
#include <string>

namespace engine {

class RecordKeeping {
public:
    RecordKeeping() = delete;

    // "" while the data directory may be written, else why not.
    using Guard = std::function<std::string()>;
    // Null for none (every write is allowed).
    static void setGuard(Guard guard);
    static std::string refusal();

    // A write of the records failed, or was refused, for `why`.
    static void noteLost(const std::string& why);
    // A write of the records reached the disk.
    static void noteKept();
    // "" while the records are kept, else why not (the last failure).
    static const std::string& notice();

    // The text the window shows while the records are not kept.
    static constexpr const char* bannerText = "Records are not being saved";
};

} // namespace engine
