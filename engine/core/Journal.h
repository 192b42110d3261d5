// A record of what the game did that a player would hear or an outside party
// would see: sounds and music, store writes, URLs, host calls, log lines,
// scene changes, the end of the application. The headless driver turns it on
// and prints it; when off (the default), record() costs one test.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

class Journal {
public:
    static void setEnabled(bool enabled);
    static bool isEnabled();

    // `entry` is an object with at least a "type" field.
    static void record(nlohmann::json entry);

    // Everything recorded since the last take, oldest first.
    static std::vector<nlohmann::json> take();
    static void clear();

private:
    static bool enabled_;
    static std::vector<nlohmann::json> entries_;
};

} // namespace engine
