// The window on a desktop like a player's (a private X server with a window
// manager that draws frames): it opens where it last closed, start after
// start; it comes back maximised from fullscreen when it was; it cannot be
// made too small to play; and its class is the one the desktop file names.
#include "platform/sdl/SdlPlatform.h"
#include "platform/sdl/WindowState.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/XDesktop.h"

#include <SDL.h>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;
using backend::WindowGeometry;
using backend::WindowState;
using testsupport::ScopedEnv;

constexpr const char* kTitle = "Tessellon window test";

class DesktopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (desktop.missing()) {
            GTEST_SKIP() << desktop.problem();
        }
        ASSERT_TRUE(desktop.ready()) << desktop.problem();
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    backend::SdlPlatformConfig config() const {
        backend::SdlPlatformConfig c;
        c.dataDir = dir.str();
        return c;
    }
    static SDL_Window* theWindow() {
        for (Uint32 id = 1; id < 256; ++id) {
            if (SDL_Window* window = SDL_GetWindowFromID(id)) {
                return window;
            }
        }
        return nullptr;
    }
    // Lets the window manager and the platform trade events for `ms`.
    static void pump(backend::SdlPlatform& platform, int ms) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        engine::InputEvent event;
        while (std::chrono::steady_clock::now() < end) {
            while (platform.pollEvent(event)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    // Pumps for `ms`, then on until `done` holds, for five seconds at most:
    // the window manager answers late on a loaded machine, and may still be
    // at work for a moment after the flags first read right. The caller
    // checks the outcome.
    template <typename Done>
    static void pumpUntil(backend::SdlPlatform& platform, int ms, Done done) {
        pump(platform, ms);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < end) {
            pump(platform, 20);
        }
    }
    static Uint32 flags() { return SDL_GetWindowFlags(theWindow()); }
    static void pressF11(backend::SdlPlatform& platform, bool fullscreen) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(theWindow());
        key.key.keysym.sym = SDLK_F11;
        key.key.keysym.scancode = SDL_SCANCODE_F11;
        SDL_PushEvent(&key);
        pumpUntil(platform, 600, [&] {
            return static_cast<bool>(flags() & SDL_WINDOW_FULLSCREEN) == fullscreen &&
                   (fullscreen || flags() & SDL_WINDOW_MAXIMIZED);
        });
    }
    std::optional<WindowGeometry> kept() const {
        std::ifstream in(dir / WindowState::fileName);
        std::stringstream text;
        text << in.rdbuf();
        return WindowState::parse(text.str());
    }

    testsupport::XDesktop desktop;
    ScopedEnv video{"SDL_VIDEODRIVER", "x11"};
    ScopedEnv display{"DISPLAY", desktop.display()};
    ScopedEnv bus{"DBUS_SESSION_BUS_ADDRESS", testsupport::kNoSessionBus};
    testsupport::TempDir dir;
};

TEST_F(DesktopWindow, OpensWhereItClosedOverFiveStarts) {
    std::optional<WindowGeometry> first;
    for (int start = 0; start < 5; ++start) {
        SCOPED_TRACE("start " + std::to_string(start + 1));
        {
            backend::SdlPlatform platform(config());
            int w = 0, h = 0;
            ASSERT_TRUE(platform.createWindow(kTitle, {}, w, h));
            pump(platform, 700);
            int top = 0;
            SDL_GetWindowBordersSize(theWindow(), &top, nullptr, nullptr, nullptr);
            EXPECT_GT(top, 0) << "the window manager draws a title bar";
        }
        std::optional<WindowGeometry> now = kept();
        ASSERT_TRUE(now);
        if (!first) {
            first = now;
        }
        EXPECT_EQ(*now, *first);
    }
}

TEST_F(DesktopWindow, LeavingFullscreenGoesBackToMaximised) {
    {
        backend::SdlPlatform platform(config());
        int w = 0, h = 0;
        ASSERT_TRUE(platform.createWindow(kTitle, {}, w, h));
        SDL_MaximizeWindow(theWindow());
        pumpUntil(platform, 600, [] { return flags() & SDL_WINDOW_MAXIMIZED; });
        ASSERT_TRUE(flags() & SDL_WINDOW_MAXIMIZED);
        pressF11(platform, true);
        ASSERT_TRUE(flags() & SDL_WINDOW_FULLSCREEN);
        pressF11(platform, false);
        EXPECT_FALSE(flags() & SDL_WINDOW_FULLSCREEN);
        EXPECT_TRUE(flags() & SDL_WINDOW_MAXIMIZED);
        // Closed in fullscreen, it still remembers.
        pressF11(platform, true);
    }
    ASSERT_TRUE(kept());
    EXPECT_TRUE(kept()->maximized);
}

TEST_F(DesktopWindow, CannotBeMadeTooSmallToPlay) {
    backend::SdlPlatform platform(config());
    int w = 0, h = 0;
    ASSERT_TRUE(platform.createWindow(kTitle, {}, w, h));
    SDL_SetWindowSize(theWindow(), 80, 60);
    pumpUntil(platform, 400, [&] {
        SDL_GetWindowSize(theWindow(), &w, &h);
        return w == WindowState::kMinWidth && h == WindowState::kMinHeight;
    });
    EXPECT_EQ(w, WindowState::kMinWidth);
    EXPECT_EQ(h, WindowState::kMinHeight);
}

TEST_F(DesktopWindow, ItsClassIsTheDesktopFilesStartupWMClass) {
    std::ifstream file(fs::path(TESSELLON_SOURCE_DIR) /
                       "desktop/org.tessellon.Tessellon.desktop.in");
    std::string wmClass;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind("StartupWMClass=", 0) == 0) {
            wmClass = line.substr(15);
        }
    }
    ASSERT_FALSE(wmClass.empty()) << "the desktop file names no StartupWMClass";
    ScopedEnv noOverride("SDL_VIDEO_X11_WMCLASS", std::nullopt);
    backend::SdlPlatform platform(config());
    int w = 0, h = 0;
    ASSERT_TRUE(platform.createWindow(kTitle, {}, w, h));
    pump(platform, 300);
    const std::string shown = desktop.run(std::string("xprop -name '") + kTitle + "' WM_CLASS");
    EXPECT_NE(shown.find("\"" + wmClass + "\""), std::string::npos) << shown;
}

} // namespace
