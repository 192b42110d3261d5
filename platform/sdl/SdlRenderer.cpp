#include "platform/sdl/SdlRenderer.h"

#include "engine/core/DrawDiff.h"
#include "platform/sdl/DamageRegion.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

namespace backend {

namespace {

// A frame changed over more than this share of the window is drawn whole:
// one pass is then cheaper than many clipped ones.
constexpr double kWholeFrameCoverage = 0.5;
// Rectangles redrawn a frame at most: each costs a render target of its own
// and a pass over the quads it touches, so a few larger ones beat many small.
constexpr size_t kMaxRects = 6;
// A rectangle is drawn straight into the window when taking in whole the
// stretched quads over it grows it at most this much; otherwise (a large
// stretched picture over it) it is drawn in a target of its own size, where
// SDL scales a quad cut by the edge whole before cutting it.
constexpr long kDirectGrowth = 2;

// SDL's own software renderer, found by name, so SDL_RENDER_DRIVER in the
// environment cannot swap a GL renderer in behind the software path.
int softwareDriverIndex() {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, "software") == 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

bool SdlRenderer::uprightBox(const SDL_Vertex* v, Box& box) {
    box = {v[0].position.x, v[0].position.y, v[0].position.x, v[0].position.y};
    for (int k = 1; k < 4; ++k) {
        if (std::memcmp(&v[k].color, &v[0].color, sizeof v[0].color) != 0) {
            return false;
        }
        box.x0 = std::min(box.x0, v[k].position.x);
        box.x1 = std::max(box.x1, v[k].position.x);
        box.y0 = std::min(box.y0, v[k].position.y);
        box.y1 = std::max(box.y1, v[k].position.y);
    }
    for (int k = 0; k < 4; ++k) {
        const SDL_FPoint p = v[k].position;
        if ((p.x != box.x0 && p.x != box.x1) || (p.y != box.y0 && p.y != box.y1)) {
            return false;
        }
    }
    return true;
}

SdlRenderer::~SdlRenderer() {
    // Before the renderer, which destroys every texture made on it.
    underlay_.drop();
    for (auto& [id, entry] : textures_) {
        SDL_DestroyTexture(entry.texture);
        destroyStretched(entry);
    }
    textures_.clear();
    if (white_) {
        SDL_DestroyTexture(white_);
    }
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
}

bool SdlRenderer::open(const std::string& title, int width, int height, bool headless,
                       bool fullscreen, RendererKind kind, int x, int y) {
    kind_ = headless ? RendererKind::Software : kind;
    if (kind_ == RendererKind::Software) {
        // Otherwise SDL backs the window's surface with a GL texture (EGL,
        // Mesa) and every frame takes a trip through a GPU driver.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    }
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (!headless) {
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
        if (fullscreen) {
            flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), x, y, width, height, flags);
    if (!window_) {
        return false;
    }
    if (kind_ == RendererKind::Software) {
        // The software renderer draws straight into the window's surface (on
        // the offscreen driver of a headless run, a plain memory
        // framebuffer), so the screenshot comes from the same path a real
        // run uses, with no display and no GL.
        renderer_ = SDL_CreateRenderer(window_, softwareDriverIndex(), SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            kind_ = RendererKind::Software;
            renderer_ = SDL_CreateRenderer(window_, softwareDriverIndex(), SDL_RENDERER_SOFTWARE);
        }
    }
    if (renderer_) {
        white_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    }
    if (!white_) {
        if (renderer_) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    if (kind_ == RendererKind::Software) {
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
            targetFormat_ = surface->format->format;
        }
    }
    const Uint32 opaqueWhite = 0xffffffff;
    SDL_UpdateTexture(white_, nullptr, &opaqueWhite, 4);
    return true;
}

void SdlRenderer::setTitle(const std::string& title) {
    if (window_) {
        SDL_SetWindowTitle(window_, title.c_str());
    }
}

void SdlRenderer::drawableSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (renderer_) {
        SDL_GetRendererOutputSize(renderer_, &width, &height);
    }
}

void SdlRenderer::windowSize(int& width, int& height) const {
    width = 0;
    height = 0;
    if (window_) {
        SDL_GetWindowSize(window_, &width, &height);
    }
}

void SdlRenderer::raise() {
    if (window_) {
        // Restoring a maximised window would un-maximise it.
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) {
            SDL_RestoreWindow(window_);
        }
        SDL_RaiseWindow(window_);
    }
}

void SdlRenderer::toggleFullscreen() {
    if (!window_) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window_);
    const bool full = (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) {
        maximizedUnderFullscreen_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    }
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // SDL brings the window back at its plain size, whatever it was before.
    if (full && maximizedUnderFullscreen_) {
        SDL_MaximizeWindow(window_);
    }
    invalidate();
}

engine::TextureId SdlRenderer::createTexture(const engine::PixelImage& image) {
    if (!renderer_ || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        return 0;
    }
    // Packed as the window's surface is (0xAARRGGBB, the one layout SDL's
    // fast blitters read): a picture without a see-through pixel is kept
    // without alpha, in the window's own format, so drawing it is a copy.
    const size_t count = static_cast<size_t>(image.width) * image.height;
    bool opaque = true;
    for (size_t i = 0; opaque && i < count; ++i) {
        opaque = image.rgba[4 * i + 3] == 255;
    }
    const Uint32 format = opaque && targetFormat_ == SDL_PIXELFORMAT_RGB888
                              ? SDL_PIXELFORMAT_RGB888
                              : SDL_PIXELFORMAT_ARGB8888;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        return 0;
    }
    // A band of rows at a time, so a large picture needs no second copy.
    constexpr int kBandRows = 32;
    std::vector<Uint32> band(static_cast<size_t>(image.width) * kBandRows);
    for (int top = 0; top < image.height; top += kBandRows) {
        const int rows = std::min(kBandRows, image.height - top);
        const uint8_t* p = image.rgba.data() + static_cast<size_t>(top) * image.width * 4;
        for (size_t i = 0; i < static_cast<size_t>(image.width) * rows; ++i, p += 4) {
            band[i] = static_cast<Uint32>(p[3]) << 24 | static_cast<Uint32>(p[0]) << 16 |
                      static_cast<Uint32>(p[1]) << 8 | p[2];
        }
        const SDL_Rect rect{0, top, image.width, rows};
        SDL_UpdateTexture(texture, &rect, band.data(), image.width * 4);
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Ids are never reused, so a draw list naming an id always means the
    // same picture, which is what lets DrawDiff compare ids.
    engine::TextureId id = nextTexture_++;
    if (nextTexture_ == 0) {
        nextTexture_ = 1;
    }
    textures_[id] = {texture, opaque, format, image.width, image.height, {}, {}};
    return id;
}

void SdlRenderer::destroyTexture(engine::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        return;
    }
    SDL_DestroyTexture(it->second.texture);
    destroyStretched(it->second);
    textures_.erase(it);
}

SdlRenderer::Mapping SdlRenderer::mappingOf(const engine::GLView& view) const {
    Mapping mapping;
    engine::Size design = view.getDesignResolutionSize();
    mapping.origin = view.designToPixel({0.0f, 0.0f});
    mapping.corner = view.designToPixel({design.width, design.height});
    drawableSize(mapping.width, mapping.height);
    return mapping;
}

void SdlRenderer::toPixels(const engine::RenderQueue& queue, const engine::GLView& view) {
    // Converted field by field rather than reinterpreted, so a change to
    // engine::Vertex cannot silently scramble what SDL reads.
    const auto& source = queue.vertices();
    vertices_.resize(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const engine::Vertex& v = source[i];
        engine::Vec2 p = view.designToPixel(v.position);
        vertices_[i].position = {p.x, p.y};
        vertices_[i].color = {v.color.r, v.color.g, v.color.b, v.color.a};
        vertices_[i].tex_coord = {v.uv.x, v.uv.y};
    }
    quadBounds_.resize(source.size() / 4);
    for (size_t q = 0; q < quadBounds_.size(); ++q) {
        const SDL_Vertex* v = vertices_.data() + 4 * q;
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, v[k].position.x);
            x1 = std::max(x1, v[k].position.x);
            y0 = std::min(y0, v[k].position.y);
            y1 = std::max(y1, v[k].position.y);
        }
        const int left = static_cast<int>(std::floor(x0)) - 1;
        const int top = static_cast<int>(std::floor(y0)) - 1;
        quadBounds_[q] = {left, top, static_cast<int>(std::ceil(x1)) + 1 - left,
                          static_cast<int>(std::ceil(y1)) + 1 - top};
    }
    untintedReady_ = false;
    prepareScaled(queue, view);
}

const std::vector<SDL_Vertex>& SdlRenderer::untinted() {
    if (!untintedReady_) {
        untinted_ = vertices_;
        for (SDL_Vertex& v : untinted_) {
            v.color = {255, 255, 255, v.color.a};
        }
        untintedReady_ = true;
    }
    return untinted_;
}

bool SdlRenderer::scaledSize(size_t quad, int& width, int& height) const {
    // A whole picture, upright and unflipped, in one colour: SDL draws it as
    // a rectangle of these many pixels (it drops the fractions).
    const SDL_Vertex* v = vertices_.data() + 4 * quad;
    Box box;
    if (!uprightBox(v, box)) {
        return false;
    }
    for (int k = 0; k < 4; ++k) {
        if (v[k].tex_coord.x != (v[k].position.x == box.x1 ? 1.0f : 0.0f) ||
            v[k].tex_coord.y != (v[k].position.y == box.y1 ? 1.0f : 0.0f)) {
            return false;
        }
    }
    width = static_cast<int>(box.x1 - box.x0);
    height = static_cast<int>(box.y1 - box.y0);
    return width > 0 && height > 0;
}

namespace {

// A sprite shown at most this many pixels is kept stretched at each size it
// is shown at, up to so many sizes a picture (the least recently used make
// way): small enough that a particle's sizes cost little memory.
constexpr int kSmallStretch = 64 * 64;
constexpr size_t kMaxSmallStretches = 48;
constexpr size_t kMaxTints = 2;

Uint32 tintOf(const SDL_Color& c) {
    return static_cast<Uint32>(c.r) << 16 | static_cast<Uint32>(c.g) << 8 | c.b;
}

} // namespace

const SdlRenderer::TextureEntry::Stretched* SdlRenderer::TextureEntry::at(int w, int h,
                                                                          Uint32 tint) const {
    for (const Stretched& copy : stretched) {
        if (copy.width == w && copy.height == h && copy.tint == tint) {
            return &copy;
        }
    }
    return nullptr;
}

void SdlRenderer::prepareScaled(const engine::RenderQueue& queue, const engine::GLView& view) {
    if (kind_ != RendererKind::Software || !prescale_) {
        return;
    }
    ++prepared_;
    const engine::Vec2 scale{view.getScaleX(), view.getScaleY()};
    if (scale.x != scaledFor_.x || scale.y != scaledFor_.y) {
        // Resized: every picture is scaled afresh, when it is next drawn.
        dropScaled();
        scaledFor_ = scale;
    }
    const bool windowScaled = scale.x != 1.0f || scale.y != 1.0f;
    for (const engine::DrawBatch& batch : queue.batches()) {
        auto it = textures_.find(batch.texture);
        if (batch.texture == 0 || it == textures_.end()) {
            continue;
        }
        TextureEntry& entry = it->second;
        for (uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
            int width = 0, height = 0;
            if (i / 6 >= quadBounds_.size() || !scaledSize(i / 6, width, height)) {
                continue;
            }
            if (width != entry.width || height != entry.height) {
                keepStretched(entry, width, height, windowScaled);
            }
            const SDL_Color c = vertices_[4 * (i / 6)].color;
            // Only at a size drawn exactly without the tint too, since a
            // batch with a see-through quad is blended from the picture.
            const bool exactSize =
                (width == entry.width && height == entry.height) || entry.at(width, height);
            if (exactSize && entry.opaque && batch.blend == engine::BlendMode::Alpha &&
                c.a == 255 && tintOf(c) != kNoTint) {
                keepTinted(entry, width, height, tintOf(c));
            }
        }
    }
}

void SdlRenderer::keepStretched(TextureEntry& entry, int width, int height, bool windowScaled) {
    auto kept = std::find_if(entry.stretched.begin(), entry.stretched.end(), [&](const auto& copy) {
        return copy.width == width && copy.height == height && copy.tint == kNoTint;
    });
    if (kept != entry.stretched.end()) {
        kept->usedAt = prepared_;
        return;
    }
    // In a scaled window, the first other size a picture is shown at is
    // the window's; a large picture at yet another size is being scaled
    // by an action, and stretches as it is drawn.
    const bool windowCopy =
        windowScaled && std::none_of(entry.stretched.begin(), entry.stretched.end(),
                                     [](const auto& copy) { return copy.forWindow; });
    if (!windowCopy && width * height > kSmallStretch) {
        return;
    }
    if (!windowCopy) {
        makeRoom(entry, kMaxSmallStretches,
                 [](const auto& copy) { return !copy.forWindow && copy.tint == kNoTint; });
    }
    makeStretched(entry, width, height, windowCopy);
}

void SdlRenderer::keepTinted(TextureEntry& entry, int width, int height, Uint32 tint) {
    auto kept = std::find_if(entry.stretched.begin(), entry.stretched.end(), [&](const auto& copy) {
        return copy.width == width && copy.height == height && copy.tint == tint;
    });
    if (kept != entry.stretched.end()) {
        kept->usedAt = prepared_;
        return;
    }
    TextureEntry::Stretched& wanted = entry.wanted;
    if (wanted.width != width || wanted.height != height || wanted.tint != tint ||
        wanted.usedAt + 1 != prepared_) {
        wanted = {nullptr, width, height, false, prepared_, tint};
        return;
    }
    makeRoom(entry, kMaxTints, [](const auto& copy) { return copy.tint != kNoTint; });
    makeStretched(entry, width, height, false, tint);
}

template <typename Kind> void SdlRenderer::makeRoom(TextureEntry& entry, size_t most, Kind ofKind) {
    // The least recently used copy of the kind makes way.
    if (static_cast<size_t>(std::count_if(entry.stretched.begin(), entry.stretched.end(), ofKind)) <
        most) {
        return;
    }
    auto oldest = entry.stretched.end();
    for (auto copy = entry.stretched.begin(); copy != entry.stretched.end(); ++copy) {
        if (ofKind(*copy) && (oldest == entry.stretched.end() || copy->usedAt < oldest->usedAt)) {
            oldest = copy;
        }
    }
    SDL_DestroyTexture(oldest->texture);
    entry.stretched.erase(oldest);
}

void SdlRenderer::setPrescale(bool prescale) {
    prescale_ = prescale;
    if (!prescale) {
        dropScaled();
    }
}

void SdlRenderer::destroyStretched(TextureEntry& entry) {
    for (const TextureEntry::Stretched& copy : entry.stretched) {
        SDL_DestroyTexture(copy.texture);
    }
    entry.stretched.clear();
}

void SdlRenderer::dropScaled() {
    for (auto& [id, entry] : textures_) {
        destroyStretched(entry);
    }
}

void SdlRenderer::makeStretched(TextureEntry& entry, int width, int height, bool forWindow,
                                Uint32 tint) {
    // The same stretch SDL would make of the picture at every draw, made
    // once; drawn at its size, it is a plain copy or blend.
    SDL_Texture* scaled =
        SDL_CreateTexture(renderer_, entry.format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!scaled) {
        return;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, scaled);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(entry.texture, tint >> 16 & 0xff, tint >> 8 & 0xff, tint & 0xff);
    SDL_SetTextureAlphaMod(entry.texture, 255);
    SDL_RenderCopy(renderer_, entry.texture, nullptr, nullptr);
    SDL_SetTextureColorMod(entry.texture, 255, 255, 255);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetTextureScaleMode(scaled, SDL_ScaleModeLinear);
    entry.stretched.push_back({scaled, width, height, forWindow, prepared_, tint});
}

SDL_Rect SdlRenderer::pixelBounds(const engine::Rect& design, const engine::GLView& view) {
    // The view maps axis-aligned rectangles to axis-aligned rectangles (a
    // scale, a flip and an offset), so two corners give the whole. A pixel of
    // margin covers filtering and SDL's rounding of quad edges.
    engine::Vec2 a = view.designToPixel(design.origin);
    engine::Vec2 b = view.designToPixel({design.getMaxX(), design.getMaxY()});
    const int left = static_cast<int>(std::floor(std::min(a.x, b.x))) - 1;
    const int top = static_cast<int>(std::floor(std::min(a.y, b.y))) - 1;
    const int right = static_cast<int>(std::ceil(std::max(a.x, b.x))) + 1;
    const int bottom = static_cast<int>(std::ceil(std::max(a.y, b.y))) + 1;
    return {left, top, right - left, bottom - top};
}

bool SdlRenderer::solidBox(size_t quad, SDL_Rect& rect) const {
    // A plain colour box, like the backdrop and the veils: SDL fills it as a
    // rectangle, where as geometry it would stretch its one white pixel over
    // the box in a scratch surface first. The rectangle is the one SDL
    // draws such a quad on (it drops the fractions of its corner and size),
    // so a scaled window's backdrop is filled too.
    Box box;
    if (!uprightBox(vertices_.data() + 4 * quad, box)) {
        return false;
    }
    rect = {static_cast<int>(box.x0), static_cast<int>(box.y0), static_cast<int>(box.x1 - box.x0),
            static_cast<int>(box.y1 - box.y0)};
    return rect.w > 0 && rect.h > 0;
}

void SdlRenderer::drawGeometry(const engine::DrawBatch& batch) {
    if (batchIndices_.empty()) {
        return;
    }
    // Untextured triangles draw with the white texture: SDL 2.26's software
    // renderer fills an untextured axis-aligned quad with plain alpha
    // blending whatever the draw blend mode, so additive would be lost.
    SDL_Texture* texture = white_;
    bool opaque = true;
    if (batch.texture != 0) {
        auto it = textures_.find(batch.texture);
        // A destroyed texture draws nothing, not a white box of vertex colour.
        if (it == textures_.end()) {
            batchIndices_.clear();
            return;
        }
        texture = it->second.texture;
        opaque = it->second.opaque;
    }
    SDL_BlendMode blend = SDL_BLENDMODE_ADD;
    if (batch.blend == engine::BlendMode::Alpha) {
        // An opaque picture at full opacity covers what is below: a copy.
        for (size_t i = 0; opaque && i < batchIndices_.size(); ++i) {
            opaque = vertices_[batchIndices_[i]].color.a == 255;
        }
        blend = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    }
    const TextureEntry* entry =
        batch.texture != 0 ? &textures_.find(batch.texture)->second : nullptr;
    SDL_SetTextureBlendMode(texture, blend);
    if (!entry || entry->stretched.empty()) {
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        batchIndices_.clear();
        return;
    }
    // Runs of quads in order, each from the picture already at its size
    // where the quad shows it at a size kept, else from the picture itself.
    // A copy tinted already is drawn in white.
    size_t start = 0;
    SDL_Texture* runTexture = nullptr;
    const std::vector<SDL_Vertex>* runVertices = &vertices_;
    for (size_t i = 0; i <= batchIndices_.size(); i += 6) {
        SDL_Texture* quadTexture = texture;
        const std::vector<SDL_Vertex>* quadVertices = &vertices_;
        int width = 0, height = 0;
        if (i < batchIndices_.size() &&
            scaledSize(static_cast<size_t>(batchIndices_[i]) / 4, width, height)) {
            const Uint32 tint = tintOf(vertices_[batchIndices_[i]].color);
            const TextureEntry::Stretched* tinted = blend == SDL_BLENDMODE_NONE && tint != kNoTint
                                                        ? entry->at(width, height, tint)
                                                        : nullptr;
            if (tinted) {
                quadTexture = tinted->texture;
                quadVertices = &untinted();
            } else if (const TextureEntry::Stretched* copy = entry->at(width, height)) {
                quadTexture = copy->texture;
            }
        }
        if (i > start && (i == batchIndices_.size() || quadTexture != runTexture ||
                          quadVertices != runVertices)) {
            SDL_RenderGeometry(renderer_, runTexture, runVertices->data(),
                               static_cast<int>(runVertices->size()), batchIndices_.data() + start,
                               static_cast<int>(i - start));
            start = i;
        }
        runVertices = quadVertices;
        if (i < batchIndices_.size() && quadTexture != runTexture) {
            SDL_SetTextureBlendMode(quadTexture, blend);
        }
        runTexture = quadTexture;
    }
    batchIndices_.clear();
}

void SdlRenderer::drawQuads(const engine::RenderQueue& queue, const engine::DrawBatch& batch,
                            const SDL_Rect* clip, size_t from, size_t to) {
    const auto& indices = queue.indices();
    const size_t end = static_cast<size_t>(batch.firstIndex) + batch.indexCount;
    if (batch.indexCount == 0 || end > indices.size()) {
        return;
    }
    const size_t first = std::max<size_t>(batch.firstIndex, from > end / 6 ? end : from * 6);
    const size_t last = std::min(end, to > end / 6 ? end : to * 6);
    const bool fills = batch.texture == 0 && batch.blend == engine::BlendMode::Alpha;
    batchIndices_.clear();
    for (size_t i = first; i < last; i += 6) {
        const size_t quad = i / 6;
        // Only the quads over the rectangle: the target would drop the rest,
        // but not before SDL had set each one up.
        if (clip &&
            (quad >= quadBounds_.size() || !SDL_HasIntersection(&quadBounds_[quad], clip))) {
            continue;
        }
        SDL_Rect box;
        if (fills && quad < quadBounds_.size() && solidBox(quad, box)) {
            // In order: what came before the box is drawn first.
            drawGeometry(batch);
            const SDL_Color c = vertices_[4 * quad].color;
            SDL_SetRenderDrawBlendMode(renderer_,
                                       c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRect(renderer_, &box);
            continue;
        }
        batchIndices_.insert(batchIndices_.end(), indices.begin() + i, indices.begin() + i + 6);
    }
    drawGeometry(batch);
}

void SdlRenderer::clear() {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::drawAll(const engine::RenderQueue& queue) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clear();
    for (const engine::DrawBatch& batch : queue.batches()) {
        drawQuads(queue, batch, nullptr);
    }
}

bool SdlRenderer::cutsExactly(const engine::DrawBatch& batch, size_t quad) const {
    if (batch.texture == 0) {
        SDL_Rect box;
        return batch.blend == engine::BlendMode::Alpha && solidBox(quad, box);
    }
    auto it = textures_.find(batch.texture);
    int width = 0, height = 0;
    if (it == textures_.end() || !scaledSize(quad, width, height)) {
        return false;
    }
    // Drawn as drawGeometry picks: a copy kept at its size, else the
    // picture itself, which must then be shown at its own size.
    const TextureEntry& entry = it->second;
    return entry.at(width, height) || (width == entry.width && height == entry.height);
}

void SdlRenderer::growToWholeQuads(const engine::RenderQueue& queue, const SDL_Rect& window,
                                   SDL_Rect& rect, size_t from) const {
    for (bool grew = true; grew;) {
        grew = false;
        for (const engine::DrawBatch& batch : queue.batches()) {
            for (uint32_t i = batch.firstIndex; i + 6 <= batch.firstIndex + batch.indexCount;
                 i += 6) {
                const size_t quad = i / 6;
                SDL_Rect shown;
                if (quad < from || quad >= quadBounds_.size() ||
                    !SDL_HasIntersection(&quadBounds_[quad], &rect) ||
                    !SDL_IntersectRect(&quadBounds_[quad], &window, &shown)) {
                    continue;
                }
                SDL_Rect both;
                SDL_UnionRect(&rect, &shown, &both);
                if (!SDL_RectEquals(&both, &rect) && !cutsExactly(batch, quad)) {
                    rect = both;
                    grew = true;
                }
            }
        }
    }
}

void SdlRenderer::drawBase(const SDL_Rect& rect, bool overUnderlay) {
    if (!overUnderlay) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderFillRect(renderer_, &rect);
        return;
    }
    const SDL_Rect& area = underlay_.area();
    const SDL_Rect from{rect.x - area.x, rect.y - area.y, rect.w, rect.h};
    SDL_SetTextureBlendMode(underlay_.texture(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, underlay_.texture(), &from, &rect);
}

void SdlRenderer::drawInTarget(SDL_Texture* target, const SDL_Rect& clip,
                               const engine::RenderQueue& queue, size_t from, size_t to,
                               bool overUnderlay) {
    int width = 0, height = 0;
    drawableSize(width, height);
    SDL_SetRenderTarget(renderer_, target);
    // Window pixels inside the target, so that SDL stretches a quad the
    // edge cuts whole before cutting it.
    const SDL_Rect shifted{-clip.x, -clip.y, width, height};
    SDL_RenderSetViewport(renderer_, &shifted);
    drawBase(clip, overUnderlay);
    for (const engine::DrawBatch& batch : queue.batches()) {
        drawQuads(queue, batch, &clip, from, to);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlRenderer::drawThroughTarget(const engine::RenderQueue& queue, const SDL_Rect& clip,
                                    bool overUnderlay) {
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, clip.w, clip.h);
    if (!target) {
        return;
    }
    drawInTarget(target, clip, queue, overUnderlay ? underlay_.split() : 0, SIZE_MAX, overUnderlay);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, target, nullptr, &clip);
    SDL_DestroyTexture(target);
}

void SdlRenderer::drawClipped(const engine::RenderQueue& queue, const SDL_Rect& clip,
                              bool overUnderlay) {
    SDL_RenderSetClipRect(renderer_, &clip);
    drawBase(clip, overUnderlay);
    const size_t from = overUnderlay ? underlay_.split() : 0;
    for (const engine::DrawBatch& batch : queue.batches()) {
        drawQuads(queue, batch, &clip, from);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderer::drawUnderlay(const engine::RenderQueue& queue, const SDL_Rect& area) {
    const size_t split = underlay_.wantedSplit();
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, targetFormat_, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
    if (!texture) {
        return;
    }
    drawInTarget(texture, area, queue, 0, split, false);
    // What its quads drew from, as it stands.
    Underlay::Sources sources;
    for (const engine::DrawBatch& batch : queue.batches()) {
        const size_t end = std::min<size_t>(split, (batch.firstIndex + batch.indexCount) / 6);
        for (size_t quad = batch.firstIndex / 6; batch.texture != 0 && quad < end; ++quad) {
            int width = 0, height = 0;
            scaledSize(quad, width, height);
            sources.push_back(
                sourceOf(batch.texture, width, height, tintOf(vertices_[4 * quad].color)));
        }
    }
    auto order = [](const Underlay::Source& a, const Underlay::Source& b) {
        return std::tie(a.texture, a.width, a.height, a.tint) <
               std::tie(b.texture, b.width, b.height, b.tint);
    };
    std::sort(sources.begin(), sources.end(), order);
    sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
    underlay_.built(texture, area, split, std::move(sources));
    ++stats_.underlaysDrawn;
}

Underlay::Source SdlRenderer::sourceOf(engine::TextureId texture, int width, int height,
                                       Uint32 tint) const {
    Underlay::Source source{texture, width, height, tint, nullptr, nullptr};
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        // Gone: a quad of it draws nothing, which no kept pixels match.
        source.texture = 0;
        return source;
    }
    if (const TextureEntry::Stretched* copy = it->second.at(width, height)) {
        source.plain = copy->texture;
    }
    if (const TextureEntry::Stretched* copy = it->second.at(width, height, tint)) {
        source.tinted = copy->texture;
    }
    return source;
}

bool SdlRenderer::underlayCurrent() const {
    const Underlay::Sources& sources = underlay_.sources();
    return std::all_of(sources.begin(), sources.end(), [&](const Underlay::Source& source) {
        return source.texture != 0 &&
               sourceOf(source.texture, source.width, source.height, source.tint) == source;
    });
}

bool SdlRenderer::drawnWhole(const std::vector<SDL_Rect>& rects, const Mapping& mapping) {
    long redrawn = 0;
    for (const SDL_Rect& rect : rects) {
        redrawn += DamageRegion::area(rect);
    }
    return redrawn > kWholeFrameCoverage * mapping.width * mapping.height;
}

void SdlRenderer::remember(const engine::RenderQueue& queue, const Mapping& mapping) {
    shown_ = queue;
    shownMapping_ = mapping;
    shownValid_ = true;
}

void SdlRenderer::present(const engine::RenderQueue& queue, const engine::GLView& view) {
    if (!renderer_) {
        return;
    }
    const Mapping mapping = mappingOf(view);
    const bool sameWindow = shownValid_ && mapping == shownMapping_;
    if (redraw_ == Redraw::FirstOnly && sameWindow) {
        return;
    }
    const bool whole = redraw_ == Redraw::Whole || !sameWindow;
    engine::DrawDiff diff;
    if (!whole) {
        diff = engine::DrawDiff::between(shown_, queue);
        if (diff.same) {
            return;
        }
    }
    toPixels(queue, view);
    const bool partial = !whole && kind_ == RendererKind::Software;
    if (!partial) {
        underlay_.restart();
    } else {
        underlay_.noteChange(diff.firstChanged);
        if (underlay_.held() && !underlayCurrent()) {
            underlay_.stale();
        }
    }
    DamageRegion region(mapping.width, mapping.height);
    if (!partial) {
        region.addAll();
    } else {
        for (const engine::Rect& rect : diff.rects) {
            region.add(pixelBounds(rect, view));
        }
    }
    if (region.isEmpty()) {
        // Everything that changed lies outside the window.
        remember(queue, mapping);
        return;
    }
    ++stats_.presents;
    rects_ = region.rects(kMaxRects);
    const SDL_Rect window{0, 0, mapping.width, mapping.height};
    // Not for a frame that will be drawn whole however little grows.
    if (partial && underlay_.due() && !drawnWhole(rects_, mapping)) {
        drawUnderlay(queue, underlay_.wantedArea(window, rects_));
    }
    direct_.assign(rects_.size(), false);
    overUnderlay_.assign(rects_.size(), false);
    reached_ = rects_;
    for (size_t r = 0; r < rects_.size(); ++r) {
        SDL_Rect grown = rects_[r];
        // Over the underlay only the quads above it must be drawn whole.
        if (underlay_.held()) {
            growToWholeQuads(queue, window, grown, underlay_.split());
            reached_[r] = grown;
            overUnderlay_[r] = underlay_.covers(grown);
            if (!overUnderlay_[r]) {
                grown = rects_[r];
            }
        }
        if (!overUnderlay_[r]) {
            growToWholeQuads(queue, window, grown, 0);
        }
        if (DamageRegion::area(grown) <= kDirectGrowth * DamageRegion::area(rects_[r])) {
            rects_[r] = grown;
            direct_[r] = true;
        }
    }
    if (drawnWhole(rects_, mapping)) {
        drawAll(queue);
        SDL_RenderPresent(renderer_);
        ++stats_.fullPresents;
        stats_.lastRects.clear();
    } else {
        stats_.lastRects.clear();
        for (size_t r = 0; r < rects_.size(); ++r) {
            const SDL_Rect& rect = rects_[r];
            if (direct_[r]) {
                drawClipped(queue, rect, overUnderlay_[r]);
            } else {
                drawThroughTarget(queue, rect, overUnderlay_[r]);
            }
            stats_.lastRects.push_back({rect.x, rect.y, rect.w, rect.h});
        }
        if (std::find(overUnderlay_.begin(), overUnderlay_.end(), true) != overUnderlay_.end()) {
            ++stats_.overUnderlay;
        }
        underlay_.drawnInPart();
        for (const SDL_Rect& rect : reached_) {
            underlay_.noteRedrawn(rect);
        }
        SDL_RenderFlush(renderer_);
        SDL_UpdateWindowSurfaceRects(window_, rects_.data(), static_cast<int>(rects_.size()));
    }
    remember(queue, mapping);
}

bool SdlRenderer::readPixels(engine::PixelImage& out) {
    drawableSize(out.width, out.height);
    if (out.width <= 0 || out.height <= 0) {
        return false;
    }
    out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(),
                                out.width * 4) == 0;
}

bool SdlRenderer::savePng(const engine::RenderQueue& queue, const engine::GLView& view,
                          const std::string& path) {
    if (!renderer_) {
        return false;
    }
    // The software renderer draws in the window's own surface, which the next
    // partial present builds on: its picture is put back afterwards. A GL
    // frame cannot be, and is drawn whole next time instead.
    SDL_Surface* surface = nullptr;
    std::vector<uint8_t> kept;
    if (kind_ == RendererKind::Software && shownValid_) {
        SDL_RenderFlush(renderer_);
        surface = SDL_GetWindowSurface(window_);
    }
    if (surface && !SDL_MUSTLOCK(surface)) {
        const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
        kept.assign(pixels, pixels + static_cast<size_t>(surface->h) * surface->pitch);
    } else {
        invalidate();
    }
    toPixels(queue, view);
    drawAll(queue);
    engine::PixelImage image;
    bool ok = readPixels(image);
    if (!kept.empty()) {
        std::copy(kept.begin(), kept.end(), static_cast<uint8_t*>(surface->pixels));
    }
    if (!ok) {
        return false;
    }
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormatFrom(
        image.rgba.data(), image.width, image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    ok = png && IMG_SavePNG(png, path.c_str()) == 0;
    SDL_FreeSurface(png);
    return ok;
}

} // namespace backend
