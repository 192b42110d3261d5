// Text from outside (a line of a script or a replay, an argument) as a
// message may quote it: whole when short, else its first bytes and how long
// it was, so one bad line of megabytes never floods a terminal or a log.
#pragma once

#include <cstddef>
#include <string>

namespace engine {

inline constexpr size_t shortTextLength = 200;

inline std::string shortText(const std::string& text, size_t max = shortTextLength) {
    if (text.size() <= max) {
        return text;
    }
    return text.substr(0, max) + "... (" + std::to_string(text.size()) + " bytes)";
}

} // namespace engine
