/*
 * Sends each message to the current platform first, then to the Journal, which keeps it only while
 * enabled.
 */
#include "engine/core/Log.h"

#include "engine/core/Journal.h"

#include <nlohmann/json.hpp>

namespace engine {

void log(LogPriority priority, const std::string& tag, const std::string& text) {
    platform().writeLog(priority, tag, text);
    Journal::record(
        {{"type", "log"}, {"priority", static_cast<int>(priority)}, {"tag", tag}, {"text", text}});
}

} // namespace engine
