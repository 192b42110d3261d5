/*
 * Collects the changed parts of a window as marks on a tile grid and turns them back into a short
 * list of rectangles. Adding clips a rectangle to the window and marks the tiles under it, so
 * overlapping additions cost nothing extra. Reading joins marked tiles into runs along each row,
 * stacks equal runs of neighbouring rows, merges the results down to the caller's limit and trims
 * them to the window. Reading leaves the marks in place.
 */
#include "platform/sdl/DamageRegion.h"

#include <algorithm>

namespace backend {

// Sizes round up so that a partial tile covers the far edges: a width of 100 gives 7 columns,
// reaching to 112.
DamageRegion::DamageRegion(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      columns_((width_ + kTile - 1) / kTile), rows_((height_ + kTile - 1) / kTile),
      tiles_(static_cast<size_t>(columns_) * rows_, 0) {}

void DamageRegion::add(const SDL_Rect& rect) {
    const int x0 = std::max(rect.x, 0);
    const int y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, width_);
    const int y1 = std::min(rect.y + rect.h, height_);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // The far edges are exclusive, hence the - 1: a rectangle from 0 to 16 marks tile 0 and not
    // tile 1.
    for (int row = y0 / kTile; row <= (y1 - 1) / kTile; ++row) {
        for (int column = x0 / kTile; column <= (x1 - 1) / kTile; ++column) {
            uint8_t& tile = tiles_[static_cast<size_t>(row) * columns_ + column];
            // Counting a tile only on its first mark keeps marked_ equal to the number of marked
            // tiles.
            if (!tile) {
                tile = 1;
                ++marked_;
            }
        }
    }
}

void DamageRegion::addAll() {
    add({0, 0, width_, height_});
}

namespace {

// Merges the two rectangles whose bounding box adds the least area until
// at most `maxCount` are left. Each redrawn rectangle costs a pass over every
// quad it touches, so a few larger ones beat many small ones.
void mergeDown(std::vector<SDL_Rect>& rects, size_t maxCount) {
    // A limit of 0 is taken as 1, so the loop body has at least two rectangles to pair.
    while (rects.size() > std::max<size_t>(maxCount, 1)) {
        size_t bestA = 0, bestB = 1;
        long bestGrowth = -1;
        for (size_t a = 0; a < rects.size(); ++a) {
            for (size_t b = a + 1; b < rects.size(); ++b) {
                SDL_Rect both;
                SDL_UnionRect(&rects[a], &rects[b], &both);
                const long growth = DamageRegion::area(both) - DamageRegion::area(rects[a]) -
                                    DamageRegion::area(rects[b]);
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        }
        SDL_UnionRect(&rects[bestA], &rects[bestB], &rects[bestA]);
        // bestB is the later index, so erasing it does not shift the merged rectangle at bestA.
        rects.erase(rects.begin() + static_cast<long>(bestB));
    }
}

} // namespace

std::vector<SDL_Rect> DamageRegion::rects(size_t maxCount) const {
    // Runs of marked tiles in each row; a run with the same columns as one in
    // the row above extends that rectangle downwards.
    std::vector<SDL_Rect> done;
    std::vector<SDL_Rect> open;
    std::vector<SDL_Rect> next;
    for (int row = 0; row < rows_; ++row) {
        next.clear();
        for (int column = 0; column < columns_;) {
            if (!tiles_[static_cast<size_t>(row) * columns_ + column]) {
                ++column;
                continue;
            }
            int end = column;
            while (end < columns_ && tiles_[static_cast<size_t>(row) * columns_ + end]) {
                ++end;
            }
            SDL_Rect run{column * kTile, row * kTile, (end - column) * kTile, kTile};
            auto above = std::find_if(open.begin(), open.end(), [&](const SDL_Rect& r) {
                return r.x == run.x && r.w == run.w;
            });
            // Columns 2 to 4 marked in rows 1 and 2 become one rectangle at (32, 16), 48 wide and
            // 32 high. Taking it out of `open` keeps the shorter one from being emitted as well.
            if (above != open.end()) {
                run.y = above->y;
                run.h = above->h + kTile;
                open.erase(above);
            }
            next.push_back(run);
            column = end;
        }
        // What remains in `open` found no match in this row and cannot grow further.
        done.insert(done.end(), open.begin(), open.end());
        open.swap(next);
    }
    done.insert(done.end(), open.begin(), open.end());
    mergeDown(done, maxCount);
    // Trimming comes last, as the tiles may overhang: in a window 100 wide, the tile at 96 is cut
    // to a width of 4.
    for (SDL_Rect& r : done) {
        r.w = std::min(r.x + r.w, width_) - r.x;
        r.h = std::min(r.y + r.h, height_) - r.y;
    }
    return done;
}

} // namespace backend
