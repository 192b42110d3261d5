// How an SdlPlatform starts: headless (offscreen video, dummy audio, no
// display needed) or with a real window. Sizes are device pixels; 0 lets the
// platform choose (headless the design frame's size, windowed 90% of the
// display height, in the design frame's shape; the game declares the frame
// with engine::GLView::setDefaultDesignSize before it opens its view).
#pragma once

#include <string>

namespace backend {

struct SdlPlatformConfig {
    bool headless = false;
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullscreen = false;
    // Empty means SDL_GetPrefPath("tessellon", "tessellon").
    std::string dataDir;
    // False keeps the desktop's opener shut even in a window (a replay shows
    // again what a session did, but opens no page a second time).
    bool openUrls = true;
};

} // namespace backend
