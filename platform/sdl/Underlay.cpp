/*
 * Decides when a texture of the frame's leading quads is worth building and when to throw it away.
 * noteChange() records where partial presents begin to differ and drawnInPart() counts towards the
 * wait. Once due() is true, wantedSplit() and wantedArea() say what to build, and built() takes
 * ownership of the texture until drop() destroys it.
 */
#include "platform/sdl/Underlay.h"

#include <algorithm>
#include <utility>

namespace backend {

void Underlay::noteChange(size_t firstChanged) {
    if (firstChanged == 0) {
        // A new picture from the first quad (a scene change): nothing of
        // the frames before tells where the next ones change.
        restart();
        return;
    }
    recent_[recentNext_] = firstChanged;
    recentNext_ = (recentNext_ + 1) % kRecent;
    recentCount_ = std::min(recentCount_ + 1, kRecent);
    if (held() && firstChanged < split_) {
        stale();
    }
}

void Underlay::stale() {
    // One that went soon after it was drawn cost more than it saved: the
    // next waits longer, until one lasts.
    if (held()) {
        // Needs steady_ before it is reset below. Ended after 5 presents, a wait of 2 becomes 4,
        // then 8, up to 64; ended after 16 or more, it returns to 2.
        wait_ = steady_ < kLasted ? std::min(2 * wait_, kLongestWait) : kSteady;
    }
    drop();
    steady_ = 0;
}

void Underlay::restart() {
    drop();
    recentCount_ = 0;
    recentNext_ = 0;
    steady_ = 0;
    wait_ = kSteady;
    reach_ = {0, 0, 0, 0};
}

void Underlay::drop() {
    if (texture_) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
    }
    sources_.clear();
    split_ = 0;
}

size_t Underlay::wantedSplit() const {
    // The ring fills from index 0, so the first recentCount_ entries are the valid ones, wrapped
    // or not.
    return recentCount_ == 0 ? 0
                             : *std::min_element(recent_.begin(), recent_.begin() + recentCount_);
}

bool Underlay::due() const {
    return !held() && steady_ >= wait_ && wantedSplit() > 0;
}

void Underlay::built(SDL_Texture* texture, const SDL_Rect& area, size_t split, Sources sources) {
    drop();
    texture_ = texture;
    area_ = area;
    split_ = split;
    sources_ = std::move(sources);
    steady_ = 0;
    misses_ = 0;
}

void Underlay::noteRedrawn(const SDL_Rect& rect) {
    if (SDL_RectEmpty(&reach_)) {
        reach_ = rect;
    } else {
        SDL_UnionRect(&reach_, &rect, &reach_);
    }
    // reach_ has already grown by this rectangle, so the next wantedArea() takes it in.
    if (held() && !covers(rect) && ++misses_ >= kMisses) {
        stale();
    }
}

SDL_Rect Underlay::wantedArea(const SDL_Rect& window, const std::vector<SDL_Rect>& rects) const {
    SDL_Rect area = reach_;
    for (const SDL_Rect& rect : rects) {
        if (SDL_RectEmpty(&area)) {
            area = rect;
        } else {
            SDL_UnionRect(&area, &rect, &area);
        }
    }
    const SDL_Rect wide{area.x - kMargin, area.y - kMargin, area.w + 2 * kMargin,
                        area.h + 2 * kMargin};
    // In a 540 by 900 window, a 500 by 500 area doubles to 500000, above 486000, so the whole
    // window is taken.
    if (!SDL_IntersectRect(&wide, &window, &area) ||
        2 * static_cast<long>(area.w) * area.h > static_cast<long>(window.w) * window.h) {
        return window;
    }
    return area;
}

bool Underlay::covers(const SDL_Rect& rect) const {
    return held() && rect.x >= area_.x && rect.y >= area_.y &&
           rect.x + rect.w <= area_.x + area_.w && rect.y + rect.h <= area_.y + area_.h;
}

} // namespace backend
