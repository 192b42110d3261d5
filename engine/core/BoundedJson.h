// JSON read from outside the program (the data directory, a replay, an
// asset file) is parsed here and nowhere else: the text must be within a
// size limit for its kind of file, and a first pass that builds nothing
// counts the nesting and stops at `maxDepth`, so the value that is finally
// built can be copied, compared and destroyed without running out of stack.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

struct JsonLimits {
    // Far deeper than any file the game writes or ships.
    static constexpr int maxDepth = 64;

    // Per kind of file, in bytes.
    static constexpr size_t store = 4 * 1024 * 1024;
    static constexpr size_t leaderboard = 64 * 1024;
    static constexpr size_t window = 4 * 1024;
    static constexpr size_t asset = 16 * 1024 * 1024;
};

// The parsed value, or a discarded one (is_discarded()) with `error` set
// when the text is not JSON, is longer than `maxBytes` or nests deeper than
// JsonLimits::maxDepth.
nlohmann::json parseBoundedJson(const std::string& text, size_t maxBytes, std::string& error);

} // namespace engine
