// What a window has been shown, counted by its renderer for tests and
// benchmarks. Rectangles are device pixels, origin top-left. SDL-free, so
// the program and the benchmarks can read it.
#pragma once

#include <cstdint>
#include <vector>

namespace backend {

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct PresentStats {
    // Frames pushed to the window, whole or in part, and of those the whole.
    uint64_t presents = 0;
    uint64_t fullPresents = 0;
    // Partial presents that copied the still pixels under their changes
    // from the underlay, and the underlays drawn.
    uint64_t overUnderlay = 0;
    uint64_t underlaysDrawn = 0;
    // The rectangles the last partial present redrew and pushed.
    std::vector<PixelRect> lastRects;
};

} // namespace backend
