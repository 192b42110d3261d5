// The effects as the player sees them: a firework burst and the bomb
// explosion at mid-animation, drawn by the headless SDL renderer from the
// built pictures with the engine's generator at its start state. Each frame
// must show the effect where it was placed, in its colours, and the same
// seed must give the same picture.
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SkeletonAnimation.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/Picture.h"
#include "support/SkeletonTestWorld.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using namespace engine;

using testsupport::Picture;

// Pixels brighter than the black background, and where they lie (in design
// pixels, y up).
struct Lit {
    // Averages are the sums divided by this, so a caller must know it is above zero before
    // dividing.
    int count = 0;
    double sumX = 0, sumY = 0, sumR = 0, sumG = 0, sumB = 0;
    // The bounds start inside out, so the first lit pixel sets all four. With nothing lit they
    // keep these values and mean nothing.
    int minX = 1 << 30, maxX = -1, minY = 1 << 30, maxY = -1;
};

Lit findLit(const Picture& shot) {
    Lit l;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const testsupport::Pixel p = shot.at(x, y);
            // The brightest channel decides: (25, 0, 0) counts as lit, while (24, 24, 24) is still
            // background.
            if (std::max({p.r, p.g, p.b}) <= 24) {
                continue;
            }
            // Picture rows run from the top, design coordinates from the bottom. In a shot 1280
            // high, row 0 becomes 1279 and row 1279 becomes 0.
            int dy = shot.height() - 1 - y;
            ++l.count;
            l.sumX += x;
            l.sumY += dy;
            l.sumR += p.r;
            l.sumG += p.g;
            l.sumB += p.b;
            l.minX = std::min(l.minX, x);
            l.maxX = std::max(l.maxX, x);
            l.minY = std::min(l.minY, dy);
            l.maxY = std::max(l.maxY, dy);
        }
    }
    return l;
}

class EffectScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend::SdlPlatformConfig config;
        config.headless = true;
        platform_ = std::make_unique<backend::SdlPlatform>(config);
        int w = 0, h = 0;
        ASSERT_TRUE(platform_->createWindow("effects", {}, w, h));
        ASSERT_EQ(w, 768);
        ASSERT_EQ(h, 1280);
        setPlatform(platform_.get());
        // The search paths belong to a shared object, so they are kept here for TearDown to put
        // back for later tests.
        savedRoots_ = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
    }
    void TearDown() override {
        // The director goes while the platform is still installed, and the engine's plain pointer
        // is cleared before the platform it points to is freed.
        Director::destroyInstance();
        setPlatform(nullptr);
        platform_.reset();
        FileUtils::getInstance()->setSearchPaths(savedRoots_);
    }

    // A fresh engine and generator, `build` fills the scene, then `frames`
    // frames run and the frame is written and read back.
    Picture shoot(const std::function<void(Scene*)>& build, int frames) {
        // A test may shoot more than once. Dropping the director and resetting the generator keeps
        // the earlier shot's scene and random draws out of this one.
        Director::destroyInstance();
        Random::shared().reset();
        Director* d = Director::getInstance();
        d->runWithScene(Scene::create());
        // The scene has to be made the running one first, since the next line hands the running
        // scene to `build`.
        d->applyPendingScene();
        build(d->getRunningScene());
        for (int i = 0; i < frames; ++i) {
            // The step is fixed rather than measured, so 20 frames are a third of a second and 30
            // are half a second on any machine.
            d->mainLoop(1.0f / 60.0f);
        }
        RenderQueue queue;
        d->drawScene(queue);
        GLView view("effects");
        view.setFrameSize(768, 1280);
        view.setDesignResolutionSize(768, 1280, ResolutionPolicy::FixedWidth);
        fs::path path = dir_ / "shot.png";
        // These checks are EXPECT because ASSERT needs a function that returns void. Each shot
        // writes the same file name, so the picture is read before another shot can replace it.
        EXPECT_TRUE(platform_->saveScreenshot(queue, view, path.string()));
        Picture shot(path.string());
        EXPECT_TRUE(shot.ok()) << path;
        return shot;
    }

    std::unique_ptr<backend::SdlPlatform> platform_;
    std::vector<std::string> savedRoots_;
    testsupport::TempDir dir_;
};

TEST_F(EffectScreenshotTest, AGreenFireworkBurstsAroundWhereItWasLaunched) {
    auto launch = [](Scene* scene) {
        auto* burst = scene->addChild(ParticleSystem::create("par/i2.plist"), 10);
        burst->setPosition(300, 800);
        burst->setScale(0.5f);
    };
    Picture shot = shoot(launch, 20);
    Lit lit = findLit(shot);
    // Being an ASSERT, this also stops the test before the divisions below could divide by zero.
    ASSERT_GT(lit.count, 3000) << "a third of a second in, the sparks cover a wide patch";
    EXPECT_NEAR(lit.sumX / lit.count, 300, 40);
    EXPECT_NEAR(lit.sumY / lit.count, 800, 60) << "gravity pulls the middle down a little";
    EXPECT_GT(lit.sumG, 1.5 * lit.sumR) << "green";
    EXPECT_GT(lit.sumG, 1.5 * lit.sumB);
    // With the next check this keeps all lit pixels between x = 50 and x = 550, so the burst is
    // not cut off at the 768 wide frame.
    EXPECT_GT(lit.minX, 300 - 250);
    EXPECT_LT(lit.maxX, 300 + 250);
    // The second call repeats the whole run from a new director and a reset generator, and the
    // pictures must agree byte for byte.
    EXPECT_EQ(shoot(launch, 20).rgba(), shot.rgba()) << "one seed, one picture";
}

TEST_F(EffectScreenshotTest, TheBombExplosionAtMidAnimationShowsAroundTheCell) {
    auto explode = [](Scene* scene) {
        auto* bomb = scene->addChild(SkeletonAnimation::createWithJsonFile(
                                         "newimg/skeleton.json", "newimg/skeleton.atlas", 1.0f),
                                     5);
        // A failure here leaves only the lambda; the test itself goes on and then fails on the
        // pixel count.
        ASSERT_TRUE(bomb->isValid());
        bomb->setSkin("default");
        bomb->setAnimation(0, "explode", false);
        bomb->setPosition(285, 872);
    };
    Picture shot = shoot(explode, 30);
    Lit lit = findLit(shot);
    ASSERT_GT(lit.count, 5000) << "ring, smoke and shards half a second in";
    EXPECT_NEAR(lit.sumX / lit.count, 285, 30);
    EXPECT_NEAR(lit.sumY / lit.count, 872, 30);
    EXPECT_GT(lit.minX, 285 - 260);
    EXPECT_LT(lit.maxX, 285 + 260);
    EXPECT_GT(lit.minY, 872 - 260);
    EXPECT_LT(lit.maxY, 872 + 260);
    EXPECT_GT(lit.sumR, lit.sumB) << "warm fire colours";

    // 70 frames are about 1.17 seconds, past the end of the one-second animation, so not one pixel
    // may stay lit.
    EXPECT_EQ(findLit(shoot(explode, 70)).count, 0) << "over after a second";
}

} // namespace
