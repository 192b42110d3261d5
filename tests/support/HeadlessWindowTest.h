// The window tests' fixture: a headless SDL platform (the window's own
// drawing code) over a fresh data directory and the build's asset roots, a
// store there, and the game launched on it when a test asks. Everything is
// put back as it was when the test ends. Header-only, like TempDir.
#pragma once

#include "app/ControlAudio.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/GameApp.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

class HeadlessWindowTest : public ::testing::Test {
protected:
    // A window of width x height pixels (0: the platform's own size).
    void startPlatform(int width = 0, int height = 0,
                       backend::Redraw redraw = backend::Redraw::Changed) {
        engine::Director::destroyInstance();
        backend::SdlPlatformConfig config;
        config.headless = true;
        config.windowWidth = width;
        config.windowHeight = height;
        config.dataDir = dir.str();
        config.redraw = redraw;
        platform = std::make_unique<backend::SdlPlatform>(config);
        engine::setPlatform(platform.get());
        savedRoots = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
    }
    // The store in the test's directory, the tutorial seen (its veil would
    // hide the board).
    void useStore() {
        engine::UserDefault::setDirectory(dir.str());
        engine::UserDefault::getInstance()->setBoolForKey("istutorial", false);
    }
    void launchGame() {
        app = std::make_unique<GameApp>();
        ASSERT_TRUE(app->launch());
        engine::Director::getInstance()->applyPendingScene();
    }
    // Frames as the window's loop runs them: a step, then the draw list
    // handed to the window.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            app->stepAndPresent(1);
        }
    }
    // The frame as drawn now, written to NAME in the test's directory and
    // read back.
    Picture screenshot(const std::string& name) {
        engine::RenderQueue queue;
        engine::Director::getInstance()->drawScene(queue);
        const std::string path = (dir / name).string();
        EXPECT_TRUE(platform->saveScreenshot(
            queue, *engine::Director::getInstance()->getOpenGLView(), path));
        return Picture(path);
    }
    void TearDown() override {
        app.reset();
        engine::AudioEngine::end();
        engine::Director::destroyInstance();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDirectory("");
        engine::FileUtils::getInstance()->setSearchPaths(savedRoots);
        engine::setPlatform(nullptr);
        platform.reset();
        ControlAudio::isMusic = true;
    }

    TempDir dir;
    std::unique_ptr<backend::SdlPlatform> platform;
    std::unique_ptr<GameApp> app;
    std::vector<std::string> savedRoots;
};

} // namespace testsupport
