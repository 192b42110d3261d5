// engine::Platform on SDL2: a window (or, headless, an offscreen one drawn by
// the same renderer), SDL_image, SDL_ttf, SDL_mixer, SDL's clock and log on
// standard error. SDL state is process-wide: keep one SdlPlatform alive at a
// time. This header is SDL-free so the program can include it.
#pragma once

#include "engine/core/Platform.h"
#include "platform/sdl/PresentStats.h"
#include "platform/sdl/SdlPlatformConfig.h"
#include "platform/sdl/WindowState.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class InstanceBeacon;
} // namespace engine

namespace backend {

class SdlAudio;
class SdlFonts;
class SdlInput;
class SdlRenderer;
class UrlOpener;

class SdlPlatform : public engine::Platform {
public:
    explicit SdlPlatform(SdlPlatformConfig config = {});
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    const SdlPlatformConfig& config() const { return config_; }
    // The PNG the window shows as its icon; set before the window opens, or
    // it shows at once. A file that does not load leaves the default icon.
    void setWindowIcon(const std::string& pngPath);
    // False when SDL's video could not start; every call is then a no-op.
    bool isReady() const { return videoReady_; }
    // "" when a window can open where the player sees it; otherwise why not:
    // no video at all, or only a driver that draws nowhere (offscreen,
    // dummy) which SDL_VIDEODRIVER did not ask for. Always "" headless.
    std::string displayProblem() const;
    // From now on a start refused this data directory brings the window to
    // the front (InstanceBeacon); for the holder of its lock only.
    void listenForRaise(const std::string& dataDir);
    bool hasAudio() const;
    // False when a GL renderer draws the window.
    bool isSoftware() const;
    // See SdlRenderer::setPrescale.
    void setPrescale(bool prescale);
    const PresentStats& presentStats() const;
    // The picture the window shows now (what present() left there).
    bool readFrame(engine::PixelImage& out);

    bool createWindow(const std::string& title, const engine::GLContextAttrs& attrs,
                      int& pixelWidth, int& pixelHeight) override;

    bool decodeImage(const std::string& path, engine::PixelImage& out) override;
    engine::TextureId createTexture(const engine::PixelImage& image) override;
    void destroyTexture(engine::TextureId texture) override;
    bool renderText(const std::string& fontPath, int pointSize, const std::string& text,
                    engine::PixelImage& out) override;

    void present(const engine::RenderQueue& queue, const engine::GLView& view) override;
    bool saveScreenshot(const engine::RenderQueue& queue, const engine::GLView& view,
                        const std::string& path) override;

    void playMusic(const std::string& path, bool loop) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void stopMusic() override;
    void playEffect(const std::string& path, bool loop, float pitch, float pan,
                    float gain) override;
    void stopAllEffects() override;

    // False also ends one SDL poll cycle: events that arrive while the frame
    // drains the queue wait for the next frame, so a busy mouse cannot stall it.
    bool pollEvent(engine::InputEvent& out) override;
    double nowSeconds() override;
    // Ends early when an event arrives.
    void sleepSeconds(double seconds) override;

    bool openURL(const std::string& url) override;
    void showMessage(const std::string& title, const std::string& text) override;
    void writeLog(engine::LogPriority priority, const std::string& tag,
                  const std::string& text) override;
    // "W/tag: text": a log line as writeLog shows it, without its line break.
    static std::string logLine(engine::LogPriority priority, const std::string& tag,
                               const std::string& text);
    std::string userDataDirectory() override;

private:
    // The work of a poll cycle's first call: the beacon, the window's place,
    // the URL opener's children, then SDL's events gathered once.
    void startPollCycle();
    void defaultWindowSize(int& width, int& height) const;
    void logPresents();
    // The window's place and size: the one it last closed with, fitted to
    // the display, unless the command line gave a size.
    WindowGeometry startingGeometry(bool& placed);
    void applyIcon();
    // What a window leaves until its first frame is on screen: the sound
    // device (which may take a sound server's round trips) and the icon.
    void finishStart();
    // Puts the client area of a new window at place_ once the window
    // manager's frame is known; tried at each poll while placeLeft_ lasts.
    void placeClientArea();
    // Remembers the window's size and place while it is neither maximised
    // nor fullscreen, and writes them to the data directory at the end.
    void noteWindowGeometry();
    void saveWindowGeometry();

    SdlPlatformConfig config_;
    bool videoReady_ = false;
    std::string videoError_;
    bool imageReady_ = false;
    uint64_t clockStart_ = 0;
    double clockFrequency_ = 1.0;
    double presentLogTime_ = 0.0;
    uint64_t loggedPresents_ = 0;
    // Between a poll cycle's first call and the false that ends it.
    bool draining_ = false;
    static constexpr double kBeaconInterval = 0.1;
    double beaconPolledAt_ = -1.0;
    std::string dataDir_;
    std::string iconFile_;
    WindowGeometry geometry_;
    WindowGeometry place_;
    int placeLeft_ = 0;
    bool keepsGeometry_ = false;
    std::unique_ptr<SdlRenderer> renderer_;
    std::unique_ptr<SdlFonts> fonts_;
    std::unique_ptr<SdlAudio> audio_;
    std::unique_ptr<SdlInput> input_;
    std::unique_ptr<UrlOpener> opener_;
    std::unique_ptr<engine::InstanceBeacon> beacon_;
};

} // namespace backend
