#include "platform/sdl/SdlRenderer.h"

#include <SDL_image.h>

namespace backend {

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : textures_) {
        SDL_DestroyTexture(texture);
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
                       bool fullscreen, int x, int y) {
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
    if (headless) {
        // The offscreen driver gives its windows a plain memory framebuffer, so
        // the software renderer works on the window itself: the screenshot then
        // comes from the same window-and-renderer path a real run uses, with no
        // display and no GL. (A renderer on a bare surface would also work, but
        // would be a second path to keep in step.)
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    } else {
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    if (renderer_) {
        white_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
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
        SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }
}

void SdlRenderer::toggleFullscreen() {
    if (!window_) {
        return;
    }
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                      SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

engine::TextureId SdlRenderer::createTexture(const engine::PixelImage& image) {
    if (!renderer_ || image.width <= 0 || image.height <= 0 ||
        image.rgba.size() < static_cast<size_t>(image.width) * image.height * 4) {
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!texture) {
        return 0;
    }
    SDL_UpdateTexture(texture, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    engine::TextureId id = nextTexture_++;
    if (nextTexture_ == 0) {
        nextTexture_ = 1;
    }
    textures_[id] = texture;
    return id;
}

void SdlRenderer::destroyTexture(engine::TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) {
        return;
    }
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

void SdlRenderer::draw(const engine::RenderQueue& queue, const engine::GLView& view) {
    if (!renderer_) {
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);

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

    const auto& indices = queue.indices();
    for (const engine::DrawBatch& batch : queue.batches()) {
        if (batch.indexCount == 0 ||
            static_cast<size_t>(batch.firstIndex) + batch.indexCount > indices.size()) {
            continue;
        }
        const SDL_BlendMode blend =
            batch.blend == engine::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        // Untextured batches draw with the white texture too: SDL 2.26's
        // software renderer fills an untextured axis-aligned quad with plain
        // alpha blending whatever the draw blend mode, so additive would be lost.
        SDL_Texture* texture = white_;
        if (batch.texture != 0) {
            auto it = textures_.find(batch.texture);
            // A destroyed texture draws nothing, not a white box of vertex colour.
            if (it == textures_.end()) {
                continue;
            }
            texture = it->second;
        }
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
}

void SdlRenderer::present() {
    if (renderer_) {
        SDL_RenderPresent(renderer_);
    }
}

bool SdlRenderer::savePng(const std::string& path) {
    int width = 0;
    int height = 0;
    drawableSize(width, height);
    if (width <= 0 || height <= 0) {
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace backend
