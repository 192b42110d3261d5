// The window, its SDL renderer and the textures made on it. Draws a frame's
// RenderQueue (design pixels, origin bottom-left) into device pixels (origin
// top-left) through the GLView; the headless window and the real one share
// every line of the drawing code. TextureId 0 is never handed out.
#pragma once

#include "engine/core/GLView.h"
#include "engine/core/RenderQueue.h"

#include <SDL.h>
#include <string>
#include <unordered_map>
#include <vector>

namespace backend {

class SdlRenderer {
public:
    SdlRenderer() = default;
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // `x` and `y` place the window; SDL_WINDOWPOS_CENTERED centres it.
    bool open(const std::string& title, int width, int height, bool headless, bool fullscreen,
              int x = SDL_WINDOWPOS_CENTERED, int y = SDL_WINDOWPOS_CENTERED);
    bool isOpen() const { return renderer_ != nullptr; }
    // Null until open() succeeds.
    SDL_Window* window() const { return window_; }
    void setTitle(const std::string& title);

    // Both 0 x 0 until the window is open.
    void drawableSize(int& width, int& height) const;
    void windowSize(int& width, int& height) const;
    void toggleFullscreen();
    // Restores a minimised window and asks the desktop to bring it to the
    // front (a desktop may decline, and only flash it).
    void raise();

    engine::TextureId createTexture(const engine::PixelImage& image);
    void destroyTexture(engine::TextureId texture);

    // Clears to black and draws the queue; nothing shows until present().
    void draw(const engine::RenderQueue& queue, const engine::GLView& view);
    void present();
    // Reads back what draw() left in the frame and writes it as a PNG.
    bool savePng(const std::string& path);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // Stands in for "no texture": white times the vertex colour is the colour.
    SDL_Texture* white_ = nullptr;
    std::unordered_map<engine::TextureId, SDL_Texture*> textures_;
    engine::TextureId nextTexture_ = 1;
    std::vector<SDL_Vertex> vertices_;
};

} // namespace backend
