// The window, its SDL renderer and the textures made on it. Draws a frame's
// RenderQueue (design pixels, origin bottom-left) into device pixels (origin
// top-left) through the GLView; the headless window and the real one share
// every line of the drawing code. TextureId 0 is never handed out.
//
// The renderer remembers the draw list on screen. present() of the same list
// draws and pushes nothing; otherwise the software renderer redraws and
// pushes only the rectangles that changed (DrawDiff), straight into the
// window's surface, and the GL renderer, whose back buffer does not survive
// a swap, redraws the whole frame. A software window keeps the pixels of
// the frame's still leading quads in an Underlay, and a changed rectangle
// copies them from it before drawing the rest.
// Vertices and changed rectangles both reach device pixels through
// toPixels() and pixelBounds(), the one place the view's mapping is applied.
#pragma once

#include "engine/base/Rect.h"
#include "engine/core/GLView.h"
#include "engine/core/RenderQueue.h"
#include "platform/sdl/PresentStats.h"
#include "platform/sdl/SdlPlatformConfig.h"
#include "platform/sdl/Underlay.h"

#include <SDL.h>
#include <cstdint>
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
              RendererKind kind, int x = SDL_WINDOWPOS_CENTERED, int y = SDL_WINDOWPOS_CENTERED);
    bool isOpen() const { return renderer_ != nullptr; }
    bool isSoftware() const { return kind_ == RendererKind::Software; }
    // Null until open() succeeds.
    SDL_Window* window() const { return window_; }
    void setTitle(const std::string& title);
    void setRedraw(Redraw redraw) { redraw_ = redraw; }
    // On (the default), a software window at another scale than the design
    // keeps each picture also at the size it shows it at, rather than
    // stretching it at every draw. Off, SDL stretches at every draw: the
    // yardstick the tests compare the kept pictures against.
    void setPrescale(bool prescale);

    // Both 0 x 0 until the window is open.
    void drawableSize(int& width, int& height) const;
    void windowSize(int& width, int& height) const;
    // Leaving fullscreen goes back to a maximised window if the window was
    // maximised when it went fullscreen (or, for a fullscreen start, when
    // it last closed: setMaximizedUnderFullscreen).
    void toggleFullscreen();
    void setMaximizedUnderFullscreen(bool maximized) { maximizedUnderFullscreen_ = maximized; }
    bool isMaximizedUnderFullscreen() const { return maximizedUnderFullscreen_; }
    // Restores a minimised window and asks the desktop to bring it to the
    // front (a desktop may decline, and only flash it).
    void raise();

    engine::TextureId createTexture(const engine::PixelImage& image);
    void destroyTexture(engine::TextureId texture);

    // Shows the queue, drawing and pushing only what differs from the frame
    // on screen.
    void present(const engine::RenderQueue& queue, const engine::GLView& view);
    // The window lost its picture (uncovered, resized): the next present
    // draws and pushes it whole.
    void invalidate() { shownValid_ = false; }
    // Draws the whole queue and writes it as a PNG; the window, and the
    // picture the next present builds on, stay as they were.
    bool savePng(const engine::RenderQueue& queue, const engine::GLView& view,
                 const std::string& path);
    // What the frame holds now, as straight RGBA rows from the top.
    bool readPixels(engine::PixelImage& out);
    const PresentStats& stats() const { return stats_; }

private:
    // The pixel rectangle of the design frame: a changed view changes it.
    struct Mapping {
        engine::Vec2 origin;
        engine::Vec2 corner;
        int width = 0;
        int height = 0;
        bool operator==(const Mapping&) const = default;
    };

    Mapping mappingOf(const engine::GLView& view) const;
    void toPixels(const engine::RenderQueue& queue, const engine::GLView& view);
    static SDL_Rect pixelBounds(const engine::Rect& design, const engine::GLView& view);
    void clear();
    void drawAll(const engine::RenderQueue& queue);
    // Redraws the quads over `clip`, straight into the window's surface,
    // and nothing outside it: for a `clip` no stretched quad crosses. Over
    // the underlay, its pixels are copied in for the quads it holds.
    void drawClipped(const engine::RenderQueue& queue, const SDL_Rect& clip, bool overUnderlay);
    // The same through a target of the clip's size, then copied in.
    void drawThroughTarget(const engine::RenderQueue& queue, const SDL_Rect& clip,
                           bool overUnderlay);
    // Draws the quads [from, to) over `clip` into `target`, a texture
    // covering `clip` of the window, on black or on the underlay.
    void drawInTarget(SDL_Texture* target, const SDL_Rect& clip, const engine::RenderQueue& queue,
                      size_t from, size_t to, bool overUnderlay);
    // Black, or the underlay's pixels, under `rect`.
    void drawBase(const SDL_Rect& rect, bool overUnderlay);
    // Draws the frame's leading quads up to the split due, alone, over
    // `area` of the window, as a whole redraw draws them.
    void drawUnderlay(const engine::RenderQueue& queue, const SDL_Rect& area);
    // Whether the pictures the underlay was drawn from, and the copies of
    // them it drew from or would draw from now, are all as they were.
    bool underlayCurrent() const;
    Underlay::Source sourceOf(engine::TextureId texture, int width, int height, Uint32 tint) const;
    // True when SDL draws the quad alike whether or not a clip rectangle
    // cuts it: a plain box filled, or a picture copied at its own size. A
    // picture stretched (or turned) is sampled afresh from the part left
    // inside the clip, so its pixels would shift.
    bool cutsExactly(const engine::DrawBatch& batch, size_t quad) const;
    // Grows `rect` until every quad over it that does not cut exactly lies
    // wholly inside it (or runs off the `window`, as it does in a whole
    // redraw).
    // Only the quads from `from` on count: those below come from the
    // underlay, drawn whole.
    void growToWholeQuads(const engine::RenderQueue& queue, const SDL_Rect& window, SDL_Rect& rect,
                          size_t from) const;
    // Draws the batch's quads [from, to) in order (those over `clip` when
    // given): plain boxes as fills, the rest as geometry.
    void drawQuads(const engine::RenderQueue& queue, const engine::DrawBatch& batch,
                   const SDL_Rect* clip, size_t from = 0, size_t to = SIZE_MAX);
    // Draws batchIndices_ as geometry of `batch`'s texture and empties it.
    void drawGeometry(const engine::DrawBatch& batch);
    struct Box {
        float x0, y0, x1, y1;
    };
    // True, with its corners in `box`, for four corners of one colour on an
    // axis-aligned rectangle.
    static bool uprightBox(const SDL_Vertex* corners, Box& box);
    // True, with its pixels in `rect`, for a plain colour quad that SDL can
    // fill as a rectangle.
    bool solidBox(size_t quad, SDL_Rect& rect) const;
    // True, with the pixels SDL will draw it on, for a quad showing a whole
    // picture upright in one colour.
    bool scaledSize(size_t quad, int& width, int& height) const;
    // Makes, in a software window, the stretched copies the queue's quads
    // will draw from, before drawing starts.
    void prepareScaled(const engine::RenderQueue& queue, const engine::GLView& view);
    void remember(const engine::RenderQueue& queue, const Mapping& mapping);
    // Whether the rectangles cover so much of the window that one pass over
    // it is cheaper.
    static bool drawnWhole(const std::vector<SDL_Rect>& rects, const Mapping& mapping);

    SDL_Window* window_ = nullptr;
    bool maximizedUnderFullscreen_ = false;
    SDL_Renderer* renderer_ = nullptr;
    RendererKind kind_ = RendererKind::Software;
    Uint32 targetFormat_ = SDL_PIXELFORMAT_RGB888;
    Redraw redraw_ = Redraw::Changed;
    // Stands in for "no texture": white times the vertex colour is the colour.
    SDL_Texture* white_ = nullptr;
    struct TextureEntry {
        SDL_Texture* texture = nullptr;
        // No pixel of it lets anything below show through.
        bool opaque = false;
        Uint32 format = 0;
        int width = 0;
        int height = 0;
        // The picture stretched once to sizes it is shown at: the size a
        // scaled window shows it at, and small sizes a sprite is scaled to
        // (a particle's), so that drawing it is a copy or a blend at its
        // own size rather than a stretch through scratch surfaces.
        struct Stretched {
            SDL_Texture* texture = nullptr;
            int width = 0;
            int height = 0;
            // The window's own copy, kept until a resize.
            bool forWindow = false;
            uint64_t usedAt = 0;
            // The colour an opaque picture is tinted with in the copy
            // (0xRRGGBB; white: none).
            Uint32 tint = kNoTint;
        };
        std::vector<Stretched> stretched;
        // The tinted copy last asked for, made when the next present asks
        // for it again: a tint that changes at every frame (a fade) is
        // never copied.
        Stretched wanted;
        const Stretched* at(int w, int h, Uint32 tint = kNoTint) const;
    };
    static constexpr Uint32 kNoTint = 0xffffff;
    void makeStretched(TextureEntry& entry, int width, int height, bool forWindow,
                       Uint32 tint = kNoTint);
    // The picture is stretched once for each shown size while it is used,
    // where that pays: see prepareScaled.
    void keepStretched(TextureEntry& entry, int width, int height, bool windowScaled);
    // An opaque picture drawn over and over in one tint is kept tinted, so
    // that drawing it is a copy rather than a pass that modulates each pixel.
    void keepTinted(TextureEntry& entry, int width, int height, Uint32 tint);
    void dropScaled();
    static void destroyStretched(TextureEntry& entry);
    // Drops the least recently used of the entry's copies `ofKind` when
    // there are `most` of them.
    template <typename Kind> static void makeRoom(TextureEntry& entry, size_t most, Kind ofKind);
    const std::vector<SDL_Vertex>& untinted();

    std::unordered_map<engine::TextureId, TextureEntry> textures_;
    bool prescale_ = true;
    // The view's scale the kept copies were made for.
    engine::Vec2 scaledFor_{1.0f, 1.0f};
    // Counts prepareScaled calls: when each stretched copy was last used.
    uint64_t prepared_ = 0;
    engine::TextureId nextTexture_ = 1;
    std::vector<SDL_Vertex> vertices_;
    // vertices_ in white, for the quads drawn from a tinted copy; made when
    // first needed after toPixels.
    std::vector<SDL_Vertex> untinted_;
    bool untintedReady_ = false;
    // Device-pixel bounds of each quad of the queue being drawn.
    std::vector<SDL_Rect> quadBounds_;
    // The indices of the quads a batch draws as geometry.
    std::vector<int> batchIndices_;

    engine::RenderQueue shown_;
    Mapping shownMapping_;
    bool shownValid_ = false;
    PresentStats stats_;
    std::vector<SDL_Rect> rects_;
    // Whether each of rects_ is drawn straight into the window, and over
    // the underlay.
    std::vector<bool> direct_;
    std::vector<bool> overUnderlay_;
    // What each of rects_ needs of the underlay, to be drawn over it.
    std::vector<SDL_Rect> reached_;
    Underlay underlay_;
};

} // namespace backend
