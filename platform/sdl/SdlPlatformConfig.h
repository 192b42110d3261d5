// How an SdlPlatform starts: headless (offscreen video, dummy audio, no
// display needed) or with a real window. Sizes are device pixels; 0 lets the
// platform choose (headless the design frame's size, windowed 90% of the
// display height, in the design frame's shape; the game declares the frame
// with engine::GLView::setDefaultDesignSize before it opens its view).
#pragma once

#include <string>

namespace backend {

// How a window is drawn. Software draws into the window's own surface and
// pushes only what changed, and never loads a GL driver; Gl draws through
// SDL's accelerated renderer, for machines where that is faster. A headless
// run always draws in software.
enum class RendererKind { Software, Gl };

// What each present draws. `Changed` is the game's own way; the others are
// yardsticks of the benchmarks: `Whole` every frame in full, changed or not
// (the way the game once drew), `FirstOnly` nothing after the first frame
// (what the loop costs whatever a frame draws).
enum class Redraw { Changed, Whole, FirstOnly };

struct SdlPlatformConfig {
    bool headless = false;
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullscreen = false;
    RendererKind renderer = RendererKind::Software;
    Redraw redraw = Redraw::Changed;
    // Logs the count of presents at the first frame and then once a second.
    bool presentLog = false;
    // Empty means SDL_GetPrefPath("tessellon", "tessellon").
    std::string dataDir;
    // The window's class on X11 and its app id on Wayland: what a dock
    // matches against the desktop file (its name and StartupWMClass). An
    // SDL_VIDEO_X11_WMCLASS or SDL_VIDEO_WAYLAND_WMCLASS in the
    // environment still wins.
    std::string windowClass = "org.tessellon.Tessellon";
    // False keeps the desktop's opener shut even in a window (a replay shows
    // again what a session did, but opens no page a second time).
    bool openUrls = true;
};

} // namespace backend
