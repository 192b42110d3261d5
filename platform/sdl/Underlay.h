// The pixels the leading quads of the frame on screen draw on their own, kept
// in a picture of the window's format so that a partial redraw copies them
// rather than blending those quads again: a changed rectangle is then a copy
// from it plus the quads from `split()` on. It holds while those quads, the
// pictures (and kept copies) they draw from and the window's mapping stay as
// they were when it was drawn; the renderer drops it otherwise.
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
    // A whole redraw (a new window, mapping or scene): what was learnt of
    // where frames change starts afresh.
    void restart();
    // Frees the pixels; the next build may come as soon as it is due.
    void drop();

    // Whether to draw one now: none is held, none went for a few presents,
    // and the last presents all kept some quads.
    bool due() const;
    // Where a new one would split.
    size_t wantedSplit() const;
    void built(SDL_Texture* texture, const SDL_Rect& area, size_t split, Sources sources);

    bool held() const { return texture_ != nullptr; }
    SDL_Texture* texture() const { return texture_; }
    // Window pixels it covers, and the count of quads it holds.
    const SDL_Rect& area() const { return area_; }
    size_t split() const { return split_; }
    const Sources& sources() const { return sources_; }
    bool covers(const SDL_Rect& rect) const;

private:
    // Presents since the last went before one is drawn, and the presents
    // whose first change the split looks back on.
    static constexpr int kSteady = 2;
    static constexpr size_t kRecent = 30;

    SDL_Texture* texture_ = nullptr;
    SDL_Rect area_{0, 0, 0, 0};
    size_t split_ = 0;
    Sources sources_;
    // The first changed quads of the last presents (count of them, and the
    // next place in turn), and the presents since the underlay last went.
    std::array<size_t, kRecent> recent_{};
    size_t recentCount_ = 0;
    size_t recentNext_ = 0;
    int steady_ = 0;
};

} // namespace backend
