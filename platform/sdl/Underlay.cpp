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
        drop();
        steady_ = 0;
        return;
    }
    ++steady_;
}

void Underlay::restart() {
    drop();
    recentCount_ = 0;
    recentNext_ = 0;
    steady_ = 0;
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
    return recentCount_ == 0 ? 0
                             : *std::min_element(recent_.begin(), recent_.begin() + recentCount_);
}

bool Underlay::due() const {
    return !held() && steady_ >= kSteady && wantedSplit() > 0;
}

void Underlay::built(SDL_Texture* texture, const SDL_Rect& area, size_t split, Sources sources) {
    drop();
    texture_ = texture;
    area_ = area;
    split_ = split;
    sources_ = std::move(sources);
}

bool Underlay::covers(const SDL_Rect& rect) const {
    return held() && rect.x >= area_.x && rect.y >= area_.y &&
           rect.x + rect.w <= area_.x + area_.w && rect.y + rect.h <= area_.y + area_.h;
}

} // namespace backend
