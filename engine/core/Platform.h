// What the engine needs from the machine it runs on: a window, images and
// text turned into textures, drawing a frame's RenderQueue, audio, opening a
// URL, a log and a per-user data directory. platform/sdl/ implements it for
// desktop and headless runs; without one installed, a silent NullPlatform
// answers every call (nothing loads, nothing plays, nothing is drawn).
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/KeyCode.h"
#include "engine/core/RenderQueue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GLView;

// Straight (not premultiplied) RGBA, 4 bytes a pixel, rows from the top.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// Bit depths of the rendering surface, declared before the view exists.
struct GLContextAttrs {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
};

// What the machine reports between frames. Touch positions are device pixels
// (origin top-left); the engine converts them through the GLView.
struct InputEvent {
    enum class Kind {
        TouchDown,
        TouchMove,
        TouchUp,
        BackKey,    // Escape, Backspace or the Android back key was released
        Background, // the window was minimised or the app sent away
        Foreground, // the window was restored
        Resize,     // the drawable area changed to width x height pixels
        Quit,       // the window was closed
        KeyPress,   // a key the game hears went down: `key`
        // Keys the game never sees; the replay window uses them.
        PauseKey,  // Space was released
        FasterKey, // the Right arrow was released
    };
    Kind kind = Kind::Quit;
    int touchId = 0;
    // Touches: the mouse or a finger.
    bool mouse = false;
    Vec2 pixel;
    int width = 0;
    int height = 0;
    KeyPress key;
};

// Android log priorities, used for every log line.
enum class LogPriority : int { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6 };

class Platform {
public:
    virtual ~Platform() = default;

    // Opens the window (or the offscreen surface of a headless run) and
    // reports its size in device pixels.
    virtual bool createWindow(const std::string& title, const GLContextAttrs& attrs,
                              int& pixelWidth, int& pixelHeight) = 0;

    // Absolute paths; false with `out` untouched when the file cannot be read.
    virtual bool decodeImage(const std::string& path, PixelImage& out) = 0;
    virtual TextureId createTexture(const PixelImage& image) = 0;
    virtual void destroyTexture(TextureId texture) = 0;

    // White text on a transparent background; labels tint it.
    virtual bool renderText(const std::string& fontPath, int pointSize, const std::string& text,
                            PixelImage& out) = 0;

    // Draws the frame and shows it. A headless run keeps it for screenshots.
    virtual void present(const RenderQueue& queue, const GLView& view) = 0;
    virtual bool saveScreenshot(const RenderQueue& queue, const GLView& view,
                                const std::string& path) = 0;

    // One music channel; effects mixed over it. Paths are absolute.
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void stopMusic() = 0;
    virtual void playEffect(const std::string& path, bool loop, float pitch, float pan,
                            float gain) = 0;
    virtual void stopAllEffects() = 0;

    // False when nothing is waiting.
    virtual bool pollEvent(InputEvent& out) = 0;
    // A monotonic clock in seconds, and a pause that lets the machine idle.
    virtual double nowSeconds() = 0;
    virtual void sleepSeconds(double seconds) = 0;

    virtual bool openURL(const std::string& url) = 0;
    // A message box over the game's window with one button to close it;
    // returns once it is closed. Where there is no window, nothing shows.
    virtual void showMessage(const std::string& /*title*/, const std::string& /*text*/) {}
    virtual void writeLog(LogPriority priority, const std::string& tag,
                          const std::string& text) = 0;
    virtual std::string userDataDirectory() = 0;
};

// The platform every engine service talks to. Never null.
Platform& platform();
// Installs `p` (not owned); nullptr restores the NullPlatform.
void setPlatform(Platform* p);

} // namespace engine
