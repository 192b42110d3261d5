// The desktop host's window file: its shape, fitting a kept window onto the
// display, and a real (offscreen) window that opens as the file says and
// writes it back when it closes: missing, damaged, larger than the screen.
#include "platform/sdl/WindowState.h"

#include "engine/core/Platform.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using backend::DisplayArea;
using backend::WindowGeometry;
using backend::WindowState;

TEST(WindowState, ReadsOnlyItsOwnShape) {
    struct Case {
        const char* text;
        std::optional<WindowGeometry> geometry;
    };
    const Case cases[] = {
        {R"({"version": 1, "x": 10, "y": -20, "width": 540, "height": 900, "maximized": true})",
         WindowGeometry{10, -20, 540, 900, true}},
        {R"({"version": 2, "x": 10, "y": 20, "width": 540, "height": 900, "maximized": false})",
         std::nullopt},
        {R"({"version": 1, "x": 10, "y": 20, "width": 540, "maximized": false})", std::nullopt},
        {R"({"version": 1, "x": 10, "y": 20, "width": 0, "height": 900, "maximized": false})",
         std::nullopt},
        {R"({"version": 1, "x": 10, "y": 20, "width": 99999, "height": 900, "maximized": false})",
         std::nullopt},
        {R"({"version": 1, "x": 1.5, "y": 20, "width": 540, "height": 900, "maximized": false})",
         std::nullopt},
        {R"({"version": 1, "x": 10, "y": 20, "width": 540, "height": 900, "maximized": 1})",
         std::nullopt},
        {R"({"version": 1, "x": 10, "y": 20, "width": 540, "height": 900, "maxim)", std::nullopt},
        {"", std::nullopt},
        {"[1, 2, 3]", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WindowState::parse(c.text), c.geometry);
    }
    // Deep enough to overflow the stack of a recursive copy.
    const std::string deep = std::string(300000, '[') + std::string(300000, ']');
    EXPECT_EQ(WindowState::parse("{\"version\": " + deep + "}"), std::nullopt);
    const WindowGeometry g{-5, 7, 300, 400, false};
    EXPECT_EQ(WindowState::parse(WindowState::format(g)), g);
}

TEST(WindowState, AKeptWindowIsMovedAndCutOntoTheDisplay) {
    const DisplayArea screen{0, 30, 1920, 1050};
    struct Case {
        const char* name;
        WindowGeometry kept, fitted;
    };
    const Case cases[] = {
        {"inside stays", {100, 100, 540, 900, false}, {100, 100, 540, 900, false}},
        {"off the right edge", {1700, 100, 540, 900, false}, {1380, 100, 540, 900, false}},
        {"above the top", {100, -400, 540, 900, true}, {100, 30, 540, 900, true}},
        {"larger than the screen", {-50, 0, 4000, 3000, false}, {0, 30, 1920, 1050, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WindowState::fit(c.kept, screen), c.fitted);
    }
    EXPECT_EQ(WindowState::fit({1, 2, 3, 4, false}, {}), (WindowGeometry{1, 2, 3, 4, false}));
}

// A windowed platform on SDL's offscreen driver: the real code path of a
// desktop run, with a display but no screen.
class KeptWindow : public ::testing::Test {
protected:
    // The software renderer, as a headless run has it: the offscreen driver's
    // GL path would load a GPU driver that leaks into the sanitizer's report.
    // (SDL_Quit clears hints, so every test sets them again.)
    void SetUp() override {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    fs::path file() const { return dir.path() / WindowState::fileName; }
    void writeFile(const std::string& text) const { std::ofstream(file()) << text; }
    std::string readFile() const {
        std::ifstream in(file());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Opens the window as a desktop run would and returns its size, place
    // and the display's usable area; the window closes (and writes its file)
    // before this returns.
    WindowGeometry openAndClose(SDL_Rect& usable, std::string& log) {
        backend::SdlPlatformConfig config;
        config.dataDir = dir.str();
        WindowGeometry seen;
        ::testing::internal::CaptureStderr();
        {
            backend::SdlPlatform platform(config);
            int w = 0, h = 0;
            EXPECT_TRUE(platform.createWindow("test", {}, w, h));
            // The platform's one window; ids count up from 1 in each SDL run.
            SDL_Window* window = nullptr;
            for (Uint32 id = 1; !window && id < 256; ++id) {
                window = SDL_GetWindowFromID(id);
            }
            EXPECT_NE(window, nullptr);
            if (window) {
                SDL_GetWindowPosition(window, &seen.x, &seen.y);
                SDL_GetWindowSize(window, &seen.width, &seen.height);
            }
            SDL_GetDisplayUsableBounds(0, &usable);
        }
        log = ::testing::internal::GetCapturedStderr();
        return seen;
    }

    testsupport::TempDir dir;
};

TEST_F(KeptWindow, MissingOpensTheDefaultWindowAndClosingWritesIt) {
    SDL_Rect usable{};
    std::string log;
    const WindowGeometry seen = openAndClose(usable, log);
    EXPECT_EQ(seen.height, usable.h * 9 / 10);
    EXPECT_EQ(WindowState::parse(readFile()),
              (WindowGeometry{seen.x, seen.y, seen.width, seen.height, false}));
    EXPECT_EQ(log.find("window.json"), std::string::npos) << log;
}

// SDL keeps the screensaver off by default while it runs; a game sitting on
// its menu must not.
TEST_F(KeptWindow, TheScreensaverIsAllowed) {
    backend::SdlPlatformConfig config;
    config.dataDir = dir.str();
    ::testing::internal::CaptureStderr();
    {
        backend::SdlPlatform platform(config);
        int w = 0, h = 0;
        EXPECT_TRUE(platform.createWindow("test", {}, w, h));
        EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
    }
    ::testing::internal::GetCapturedStderr();
}

TEST_F(KeptWindow, AKeptWindowOpensWhereItWas) {
    writeFile(WindowState::format({40, 50, 300, 500, false}));
    SDL_Rect usable{};
    std::string log;
    const WindowGeometry seen = openAndClose(usable, log);
    EXPECT_EQ(seen, (WindowGeometry{40, 50, 300, 500, false}));
    EXPECT_EQ(WindowState::parse(readFile()), seen);
}

TEST_F(KeptWindow, DamagedIsIgnoredWithAWarningAndReplaced) {
    writeFile("{\"version\": 1, \"width\": ");
    SDL_Rect usable{};
    std::string log;
    const WindowGeometry seen = openAndClose(usable, log);
    EXPECT_EQ(seen.height, usable.h * 9 / 10) << "the default window";
    EXPECT_NE(log.find("W/platform: ignoring the damaged"), std::string::npos) << log;
    EXPECT_TRUE(WindowState::parse(readFile())) << readFile();
}

TEST_F(KeptWindow, LargerThanTheScreenIsCutToIt) {
    writeFile(WindowState::format({-3000, 5000, 9000, 9000, false}));
    SDL_Rect usable{};
    std::string log;
    const WindowGeometry seen = openAndClose(usable, log);
    ASSERT_GT(usable.w, 0);
    EXPECT_EQ(seen, (WindowGeometry{usable.x, usable.y, usable.w, usable.h, false}));
}

} // namespace
