// What every fuzz target shares: the input as text, cut into lines or
// arguments, and a private scratch directory for targets that read files.
// A fuzz target is one LLVMFuzzerTestOneInput; a crash, a sanitizer report
// or a broken check (an abort) is what the fuzzer looks for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace fuzzing {

inline std::string text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// `text` cut at every `separator`; the last piece is kept even if empty.
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += c;
        }
    }
    return pieces;
}

// A fresh directory for the life of the process (removed by whoever runs
// the fuzzer: it lives under $TMPDIR or /tmp).
inline std::string scratchDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/tessellon-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern;
}

// Stops the fuzzer with `what` when a property of the code under test fails.
inline void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

} // namespace fuzzing
