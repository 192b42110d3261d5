// The part of the window a frame must redraw, in device pixels (origin
// top-left). Rectangles are gathered on a grid of square tiles and handed back
// as a few tile-aligned rectangles, so a hundred small particles become a
// handful of blits and pushes rather than a hundred.
#pragma once

#include <SDL.h>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

class DamageRegion {
public:
    static constexpr int kTile = 16;

    // A region over a width x height window, empty.
    DamageRegion(int width, int height);

    // Marks every tile `rect` touches; parts outside the window are dropped.
    void add(const SDL_Rect& rect);
    void addAll();
    bool isEmpty() const { return marked_ == 0; }
    // At most `maxCount` rectangles covering every marked tile, clipped to the
    // window: disjoint, and exactly the marked tiles, until they are merged
    // down to that count.
    std::vector<SDL_Rect> rects(size_t maxCount) const;
    static long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

private:
    int width_;
    int height_;
    int columns_;
    int rows_;
    int marked_ = 0;
    std::vector<uint8_t> tiles_;
};

} // namespace backend
