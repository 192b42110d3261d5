// The pixels the leading quads of the frame on screen draw on their own, kept
// in a picture of the window's format so that a partial redraw copies them
// rather than blending those quads again: a changed rectangle is then a copy
// from it plus the quads from `split()` on. It holds while those quads, the
// pictures (and kept copies) they draw from and the window's mapping stay as
// they were when it was drawn; the renderer drops it otherwise.
//
// It covers the part of the window the changes since the last whole redraw
// (or scene's first frame) were drawn over, with a margin, or the whole window
// once that is more than half of it; a change drawn outside it is drawn as
// if there were none, and a few of them have it drawn afresh over more.
//
// Where to split: at the lowest first changed quad of the last presents,
// once nothing below it has changed for a few presents, so a quad that
// changes now and then below the one that moves (a drag's board hint) lowers
// the split once rather than making the underlay drawn afresh at every
// frame, and a change long past (a deal) is forgotten.
#pragma once

#include "engine/core/RenderQueue.h"

#include <SDL.h>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace backend {

class Underlay {
public:
    // What one of its quads drew from: a picture shown at a size in a tint,
    // and the copies kept of it at that size, untinted and tinted (null:
    // none), whose coming or going would change its pixels.
    struct Source {
        engine::TextureId texture = 0;
        int width = 0;
        int height = 0;
        uint32_t tint = 0;
        const void* plain = nullptr;
        const void* tinted = nullptr;
        bool operator==(const Source&) const = default;
    };
    using Sources = std::vector<Source>;

    Underlay() = default;
    ~Underlay() { drop(); }
    Underlay(const Underlay&) = delete;
    Underlay& operator=(const Underlay&) = delete;

    // A partial present: its frame begins with `firstChanged` quads as the
    // last one did. A change among the underlay's quads drops it.
    void noteChange(size_t firstChanged);
    // The present was drawn in part, where an underlay saves drawing (a
    // frame drawn whole, such as a fading veil's, neither needs one nor
    // ends one).
    void drawnInPart() { ++steady_; }
    // A rectangle that present drew over the window, in part.
    void noteRedrawn(const SDL_Rect& rect);
    // A whole redraw (a new window, mapping or scene): what was learnt of
    // where frames change starts afresh.
    void restart();
    // Its pixels no longer hold: dropped.
    void stale();
    // Frees the pixels.
    void drop();

    // Whether to draw one now: none is held, none went for a few presents,
    // and the last presents all kept some quads.
    bool due() const;
    // Where a new one would split, and the part of the `window` it would
    // cover, to take in `rects` too.
    size_t wantedSplit() const;
    SDL_Rect wantedArea(const SDL_Rect& window, const std::vector<SDL_Rect>& rects) const;
    void built(SDL_Texture* texture, const SDL_Rect& area, size_t split, Sources sources);

    bool held() const { return texture_ != nullptr; }
    SDL_Texture* texture() const { return texture_; }
    // Window pixels it covers, and the count of quads it holds.
    const SDL_Rect& area() const { return area_; }
    size_t split() const { return split_; }
    const Sources& sources() const { return sources_; }
    bool covers(const SDL_Rect& rect) const;

private:
    // Presents drawn in part since the last went before one is drawn (more,
    // up to the longest wait, after one that did not last), and the
    // presents whose first change the split looks back on.
    static constexpr int kSteady = 2;
    static constexpr int kLasted = 16;
    static constexpr int kLongestWait = 64;
    static constexpr size_t kRecent = 30;
    // Window pixels around the changes covered; changes drawn outside it
    // before it is drawn afresh over more.
    static constexpr int kMargin = 32;
    static constexpr int kMisses = 4;

    SDL_Texture* texture_ = nullptr;
    SDL_Rect area_{0, 0, 0, 0};
    size_t split_ = 0;
    Sources sources_;
    // The first changed quads of the last presents (count of them, and the
    // next place in turn), the presents drawn in part since the underlay
    // last went (while one is held: since it was drawn), and how many to
    // wait for before the next.
    std::array<size_t, kRecent> recent_{};
    size_t recentCount_ = 0;
    size_t recentNext_ = 0;
    int steady_ = 0;
    int wait_ = kSteady;
    // What partial presents redrew since the last restart, and the
    // rectangles drawn outside the held underlay.
    SDL_Rect reach_{0, 0, 0, 0};
    int misses_ = 0;
};

} // namespace backend
