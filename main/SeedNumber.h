// A seed as the command line, the replay header and the log write it: a
// whole number from 0 to 4294967295, or "none" for the generator's initial
// state (GameSeed). Header-only, so the manual page's tool reads options
// without the game.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

namespace tessellon {

inline std::string seedText(std::optional<uint32_t> seed) {
    return seed ? std::to_string(*seed) : "none";
}

// The number alone, without sign, blanks or anything after it.
inline std::optional<uint32_t> parseSeedNumber(const std::string& text) {
    uint32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace tessellon
