// The engine's log: one line a message with an Android priority and a tag.
// Goes to the platform (standard error on the desktop) and to the Journal.
#pragma once

#include "engine/core/Platform.h"

#include <string>

namespace engine {

void log(LogPriority priority, const std::string& tag, const std::string& text);

inline void logWarn(const std::string& text) {
    log(LogPriority::Warn, "engine", text);
}

} // namespace engine
