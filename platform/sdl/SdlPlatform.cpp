#include "platform/sdl/SdlPlatform.h"

#include "engine/core/GLView.h"
#include "engine/core/InstanceBeacon.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlPixels.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/UrlOpener.h"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace backend {

namespace {

// Frames to wait for the window manager's frame sizes.
constexpr int kPlaceTries = 120;

} // namespace

SdlPlatform::SdlPlatform(SdlPlatformConfig config) : config_(std::move(config)) {
    if (config_.headless) {
        // Override, because a plain hint loses to an SDL_VIDEODRIVER already in
        // the environment, and headless must never reach for a display.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }
    // Android: deliver the back button as SDLK_AC_BACK instead of closing.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // SDL keeps the screensaver off while a window is open; a puzzle left on
    // its menu should let the screen sleep like any other program.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // On X11, SDL opens an input method, which reads the locale's whole
    // compose table (thousands of lines, a character at a time) before the
    // first window: a good part of the start. The game takes keys, never
    // composed text, so it goes without one unless the player names a file.
    setenv("XCOMPOSEFILE", "/dev/null", 0);
    if (!config_.windowClass.empty()) {
        setenv("SDL_VIDEO_X11_WMCLASS", config_.windowClass.c_str(), 0);
        setenv("SDL_VIDEO_WAYLAND_WMCLASS", config_.windowClass.c_str(), 0);
    }

    // Audio starts separately (in SdlAudio), so a machine without a sound
    // device still gets a window.
    videoReady_ = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) == 0;
    if (!videoReady_) {
        videoError_ = SDL_GetError();
        writeLog(engine::LogPriority::Error, "platform", "SDL_Init failed: " + videoError_);
    }
    clockStart_ = SDL_GetPerformanceCounter();
    clockFrequency_ = static_cast<double>(SDL_GetPerformanceFrequency());
    imageReady_ = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) != 0;
    renderer_ = std::make_unique<SdlRenderer>();
    renderer_->setRedraw(config_.redraw);
    fonts_ = std::make_unique<SdlFonts>();
    audio_ = std::make_unique<SdlAudio>(config_.headless);
    if (config_.headless) {
        // A script hears (or not) from its first line, as it always did.
        finishStart();
    }
    input_ = std::make_unique<SdlInput>(*renderer_, config_.headless);
    opener_ = std::make_unique<UrlOpener>();
}

SdlPlatform::~SdlPlatform() {
    saveWindowGeometry();
    if (&engine::platform() == this) {
        engine::setPlatform(nullptr);
    }
    input_.reset();
    fonts_.reset();
    audio_.reset();
    // Textures first, then the renderer, then the window.
    renderer_.reset();
    if (imageReady_) {
        IMG_Quit();
    }
    SDL_Quit();
}

std::string SdlPlatform::displayProblem() const {
    if (config_.headless) {
        return {};
    }
    if (!videoReady_) {
        return videoError_;
    }
    // SDL falls back to these when the real display is out of reach; a
    // test asks for one by name and means it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (!asked || driver != asked)) {
        return "only SDL's " + driver + " video driver is available";
    }
    return {};
}

void SdlPlatform::listenForRaise(const std::string& dataDir) {
    auto beacon = std::make_unique<engine::InstanceBeacon>();
    if (beacon->listen(dataDir)) {
        beacon_ = std::move(beacon);
    }
}

bool SdlPlatform::hasAudio() const {
    return audio_ && audio_->isOpen();
}

void SdlPlatform::defaultWindowSize(int& width, int& height) const {
    // The window takes the shape of the game's design frame (a square
    // while the game has declared none).
    engine::Size design = engine::GLView::getDefaultDesignSize();
    const int kDesignHeight = design.height > 0 ? static_cast<int>(design.height) : 1;
    const int kDesignWidth = design.width > 0 ? static_cast<int>(design.width) : kDesignHeight;
    width = config_.windowWidth;
    height = config_.windowHeight;
    if (width > 0 && height > 0) {
        return;
    }
    // One side given: the other follows the design aspect.
    if (width > 0) {
        height = width * kDesignHeight / kDesignWidth;
        return;
    }
    height = kDesignHeight;
    SDL_Rect usable{};
    if (config_.windowHeight > 0) {
        height = config_.windowHeight;
    } else if (!config_.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
        height = usable.h * 9 / 10;
        // A display too narrow for the frame at that height gives the width
        // its nine tenths instead, so the window fits either way.
        if (usable.w > 0 && height * kDesignWidth / kDesignHeight > usable.w * 9 / 10) {
            height = usable.w * 9 / 10 * kDesignHeight / kDesignWidth;
        }
    }
    width = height * kDesignWidth / kDesignHeight;
}

WindowGeometry SdlPlatform::startingGeometry(bool& placed) {
    WindowGeometry g;
    defaultWindowSize(g.width, g.height);
    placed = false;
    if (config_.headless || config_.windowWidth > 0 || config_.windowHeight > 0) {
        return g;
    }
    std::string warning;
    std::optional<WindowGeometry> kept = WindowState::load(userDataDirectory(), warning);
    if (!warning.empty()) {
        writeLog(engine::LogPriority::Warn, "platform", warning);
    }
    if (!kept) {
        return g;
    }
    // The display it was on, or the first one if that has gone.
    const SDL_Rect rect{kept->x, kept->y, kept->width, kept->height};
    const int display = std::max(0, SDL_GetRectDisplayIndex(&rect));
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) {
        usable = {};
    }
    placed = true;
    return WindowState::fit(*kept, {usable.x, usable.y, usable.w, usable.h});
}

void SdlPlatform::setWindowIcon(const std::string& pngPath) {
    iconFile_ = pngPath;
    if (audio_->isTried()) {
        applyIcon();
    }
}

void SdlPlatform::finishStart() {
    if (audio_->isTried()) {
        return;
    }
    if (!audio_->open()) {
        writeLog(engine::LogPriority::Warn, "platform",
                 std::string("no audio, playing silently: ") + SDL_GetError());
    }
    applyIcon();
}

void SdlPlatform::applyIcon() {
    if (iconFile_.empty() || !renderer_ || !renderer_->window()) {
        return;
    }
    if (SDL_Surface* icon = IMG_Load(iconFile_.c_str())) {
        SDL_SetWindowIcon(renderer_->window(), icon);
        SDL_FreeSurface(icon);
    }
}

void SdlPlatform::noteWindowGeometry() {
    SDL_Window* window = renderer_ ? renderer_->window() : nullptr;
    if (!keepsGeometry_ || !window) {
        return;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    if (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) {
        return;
    }
    SDL_GetWindowPosition(window, &geometry_.x, &geometry_.y);
    SDL_GetWindowSize(window, &geometry_.width, &geometry_.height);
}

void SdlPlatform::saveWindowGeometry() {
    SDL_Window* window = renderer_ ? renderer_->window() : nullptr;
    if (!keepsGeometry_ || !window) {
        return;
    }
    noteWindowGeometry();
    const Uint32 flags = SDL_GetWindowFlags(window);
    // Closed in fullscreen, it keeps what it was under it.
    geometry_.maximized = (flags & SDL_WINDOW_FULLSCREEN) ? renderer_->isMaximizedUnderFullscreen()
                                                          : (flags & SDL_WINDOW_MAXIMIZED) != 0;
    std::string error = WindowState::save(userDataDirectory(), geometry_);
    if (!error.empty()) {
        writeLog(engine::LogPriority::Warn, "platform", "window state not saved: " + error);
    }
}

void SdlPlatform::placeClientArea() {
    // The kept place is the client area's (what SDL reports), but a new
    // window is placed by its frame, whose size the window manager tells
    // only after the window is up: once SDL knows it, placed again, SDL
    // allows for it. A desktop that never tells has nothing to allow for.
    if (placeLeft_ <= 0) {
        return;
    }
    --placeLeft_;
    SDL_Window* window = renderer_->window();
    int top = 0;
    int left = 0;
    if (SDL_GetWindowBordersSize(window, &top, &left, nullptr, nullptr) == 0 && (top || left)) {
        SDL_SetWindowPosition(window, place_.x, place_.y);
        placeLeft_ = 0;
    }
}

bool SdlPlatform::createWindow(const std::string& title, const engine::GLContextAttrs& attrs,
                               int& pixelWidth, int& pixelHeight) {
    if (!videoReady_) {
        return false;
    }
    if (!renderer_->isOpen()) {
        // Only a GL window picks its visual from these; the software one
        // draws into whatever surface the window system gives it.
        if (config_.renderer == RendererKind::Gl && !config_.headless) {
            SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.redBits);
            SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.greenBits);
            SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blueBits);
            SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alphaBits);
            SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depthBits);
            SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencilBits);
        }
        bool placed = false;
        const WindowGeometry start = startingGeometry(placed);
        // A headless frame has the size asked for; going fullscreen on the
        // offscreen driver would only swap it for the fake display's size.
        const bool fullscreen = config_.fullscreen && !config_.headless;
        if (!renderer_->open(title, start.width, start.height, config_.headless, fullscreen,
                             config_.renderer, placed ? start.x : SDL_WINDOWPOS_CENTERED,
                             placed ? start.y : SDL_WINDOWPOS_CENTERED)) {
            writeLog(engine::LogPriority::Error, "platform",
                     std::string("no window: ") + SDL_GetError());
            return false;
        }
        if (!config_.headless) {
            SDL_Window* window = renderer_->window();
            SDL_SetWindowMinimumSize(window, WindowState::kMinWidth, WindowState::kMinHeight);
            if (placed && !fullscreen) {
                place_ = start;
                placeLeft_ = kPlaceTries;
            }
            keepsGeometry_ = true;
            geometry_ = start;
            noteWindowGeometry();
            if (start.maximized && !fullscreen) {
                SDL_MaximizeWindow(window);
            }
            renderer_->setMaximizedUnderFullscreen(start.maximized && fullscreen);
        }
    } else {
        renderer_->setTitle(title);
    }
    renderer_->drawableSize(pixelWidth, pixelHeight);
    return true;
}

bool SdlPlatform::decodeImage(const std::string& path, engine::PixelImage& out) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    bool ok = surfaceToPixelImage(surface, out);
    SDL_FreeSurface(surface);
    return ok;
}

engine::TextureId SdlPlatform::createTexture(const engine::PixelImage& image) {
    return renderer_->createTexture(image);
}

void SdlPlatform::destroyTexture(engine::TextureId texture) {
    renderer_->destroyTexture(texture);
}

bool SdlPlatform::renderText(const std::string& fontPath, int pointSize, const std::string& text,
                             engine::PixelImage& out) {
    return fonts_->render(fontPath, pointSize, text, out);
}

void SdlPlatform::present(const engine::RenderQueue& queue, const engine::GLView& view) {
    renderer_->present(queue, view);
    if (config_.presentLog) {
        logPresents();
    }
    finishStart();
}

void SdlPlatform::logPresents() {
    // The first frame on screen, then once a second: what the benchmarks read.
    const PresentStats& stats = renderer_->stats();
    const double now = nowSeconds();
    if (stats.presents == 0 || (loggedPresents_ > 0 && now - presentLogTime_ < 1.0)) {
        return;
    }
    presentLogTime_ = now;
    loggedPresents_ = stats.presents;
    writeLog(engine::LogPriority::Info, "present",
             "at " + std::to_string(now) + " s: " + std::to_string(stats.presents) + " presents, " +
                 std::to_string(stats.fullPresents) + " whole");
}

bool SdlPlatform::saveScreenshot(const engine::RenderQueue& queue, const engine::GLView& view,
                                 const std::string& path) {
    return renderer_->savePng(queue, view, path);
}

const PresentStats& SdlPlatform::presentStats() const {
    return renderer_->stats();
}

bool SdlPlatform::readFrame(engine::PixelImage& out) {
    return renderer_->isOpen() && renderer_->readPixels(out);
}

void SdlPlatform::setPrescale(bool prescale) {
    renderer_->setPrescale(prescale);
}

bool SdlPlatform::isSoftware() const {
    return renderer_->isSoftware();
}

void SdlPlatform::playMusic(const std::string& path, bool loop) {
    audio_->playMusic(path, loop);
}
void SdlPlatform::pauseMusic() {
    audio_->pauseMusic();
}
void SdlPlatform::resumeMusic() {
    audio_->resumeMusic();
}
void SdlPlatform::stopMusic() {
    audio_->stopMusic();
}
void SdlPlatform::playEffect(const std::string& path, bool loop, float pitch, float pan,
                             float gain) {
    audio_->playEffect(path, loop, pitch, pan, gain);
}
void SdlPlatform::stopAllEffects() {
    audio_->stopAllEffects();
}

bool SdlPlatform::pollEvent(engine::InputEvent& out) {
    if (!videoReady_) {
        return false;
    }
    if (!draining_) {
        startPollCycle();
    }
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            renderer_->invalidate();
        }
        if (event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_MOVED ||
                                              event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
            noteWindowGeometry();
        }
        if (input_->translate(event, out)) {
            return true;
        }
    }
    draining_ = false;
    return false;
}

void SdlPlatform::startPollCycle() {
    draining_ = true;
    // A second start asking for the window waits a moment unnoticed; a
    // look at the socket every frame cost more than the rest of a still
    // frame's work.
    const double now = nowSeconds();
    if (beacon_ && now - beaconPolledAt_ >= kBeaconInterval) {
        beaconPolledAt_ = now;
        if (beacon_->poll()) {
            renderer_->raise();
        }
    }
    placeClientArea();
    opener_->reap();
    // Once a cycle: SDL_PollEvent would ask the window system again for
    // every event taken.
    SDL_PumpEvents();
}

double SdlPlatform::nowSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter() - clockStart_) / clockFrequency_;
}

void SdlPlatform::sleepSeconds(double seconds) {
    if (seconds <= 0) {
        return;
    }
    // Rounded up: waking a little early would only spin until the step is due.
    const int ms = static_cast<int>(std::ceil(seconds * 1000.0));
    if (!videoReady_) {
        SDL_Delay(static_cast<Uint32>(ms));
        return;
    }
    // Blocks in the window system's event wait (the X connection on X11),
    // and returns as soon as an event arrives; the event stays queued for
    // pollEvent.
    SDL_WaitEventTimeout(nullptr, ms);
}

bool SdlPlatform::openURL(const std::string& url) {
    // A headless run is a script or a test: it must never start a browser.
    // The engine has journalled the request already, which is all a script
    // can check.
    if (config_.headless || !config_.openUrls) {
        return true;
    }
#ifdef __linux__
    return opener_->open(url);
#else
    // SDL hands the URL to the platform's opener directly; no shell sees it.
    return SDL_OpenURL(url.c_str()) == 0;
#endif
}

void SdlPlatform::showMessage(const std::string& title, const std::string& text) {
    // As with URLs, a headless run only journals it.
    if (config_.headless || !videoReady_) {
        return;
    }
    const SDL_MessageBoxButtonData close{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT |
                                             SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
                                         0, "Close"};
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION;
    box.window = renderer_->window();
    box.title = title.c_str();
    box.message = text.c_str();
    box.numbuttons = 1;
    box.buttons = &close;
    int pressed = 0;
    if (SDL_ShowMessageBox(&box, &pressed) != 0) {
        writeLog(engine::LogPriority::Warn, "platform",
                 std::string("no message box: ") + SDL_GetError());
    }
}

std::string SdlPlatform::logLine(engine::LogPriority priority, const std::string& tag,
                                 const std::string& text) {
    static constexpr char kLetters[] = {'V', 'D', 'I', 'W', 'E'};
    const int index = std::clamp(static_cast<int>(priority), 2, 6) - 2;
    std::string line;
    line.reserve(tag.size() + text.size() + 4);
    line += kLetters[index];
    line += '/';
    line += tag;
    line += ": ";
    line += text;
    return line;
}

void SdlPlatform::writeLog(engine::LogPriority priority, const std::string& tag,
                           const std::string& text) {
    // One call per line, so lines from one process never interleave mid-line.
    const std::string line = logLine(priority, tag, text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string SdlPlatform::userDataDirectory() {
    if (!dataDir_.empty()) {
        return dataDir_;
    }
    if (!config_.dataDir.empty()) {
        std::error_code error;
        std::filesystem::create_directories(config_.dataDir, error);
        if (error) {
            writeLog(engine::LogPriority::Warn, "platform",
                     "cannot create " + config_.dataDir + ": " + error.message());
            return config_.dataDir;
        }
        dataDir_ = config_.dataDir;
        return dataDir_;
    }
    // SDL creates the folder and ends the path with a separator.
    if (char* pref = SDL_GetPrefPath("tessellon", "tessellon")) {
        dataDir_ = pref;
        SDL_free(pref);
        return dataDir_;
    }
    writeLog(engine::LogPriority::Warn, "platform",
             std::string("no per-user data folder, using the current one: ") + SDL_GetError());
    return ".";
}

} // namespace backend
