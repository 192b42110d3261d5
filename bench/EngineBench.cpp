// Engine throughput: a scene of 300 sprites, each running a looping sequence
// of moves, scales and fades. Measures one fixed-step frame (actions,
// updates, the visit that builds the draw list) and the software renderer's
// drawing of that list into a 768 x 1280 offscreen frame.
#include "HeadlessGame.h"
#include "engine/action/ActionInterval.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/RenderQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A headless platform and a running scene of `count` animated sprites.
class SpriteWorld {
public:
    // `fullRedraw`: every present draws the whole frame, changed or not.
    SpriteWorld(int count, bool fullRedraw) {
        // SDL is the process's: a game an earlier benchmark played ends
        // first. A fresh director too: one left behind would hand out cached
        // textures of another platform's renderer, and release its scene's
        // textures through this one.
        tessellon::bench::HeadlessGame::release();
        engine::Director::destroyInstance();
        engine::GLView::setDefaultDesignSize({768, 1280});
        backend::SdlPlatformConfig config;
        config.headless = true;
        config.dataDir = "/tmp/tessellon-bench";
        config.redraw = fullRedraw ? backend::Redraw::Whole : backend::Redraw::Changed;
        platform_ = std::make_unique<backend::SdlPlatform>(config);
        engine::setPlatform(platform_.get());
        engine::FileUtils::getInstance()->setSearchPaths(tessellon::builtAssetRoots());
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(engine::GLView::create("bench"));
        director->getOpenGLView()->setDesignResolutionSize(768, 1280,
                                                           engine::ResolutionPolicy::FixedWidth);
        auto scene = engine::Scene::create();
        for (int i = 0; i < count; ++i) {
            auto sprite = engine::Sprite::create("newimg/" + std::to_string(1 + i % 6) + ".png");
            sprite->setPosition(40.0f + (i % 15) * 46.0f, 60.0f + (i / 15) * 58.0f);
            float d = 0.5f + 0.01f * (i % 37);
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::MoveBy::create(d, {20, 10}), engine::ScaleTo::create(d, 1.2f),
                engine::FadeTo::create(d, 120), engine::MoveBy::create(d, {-20, -10}),
                engine::ScaleTo::create(d, 1.0f), engine::FadeTo::create(d, 255))));
            scene->addChild(std::move(sprite));
        }
        director->runWithScene(std::move(scene));
        director->applyPendingScene();
    }
    ~SpriteWorld() {
        engine::Director::destroyInstance();
        engine::setPlatform(nullptr);
    }

    std::unique_ptr<backend::SdlPlatform> platform_;
    engine::RenderQueue queue;
};

void BM_FrameOf300AnimatedSprites(benchmark::State& state) {
    SpriteWorld world(300, false);
    engine::Director* director = engine::Director::getInstance();
    for (auto _ : state) {
        director->mainLoop(1.0f / 60.0f);
        director->drawScene(world.queue);
        benchmark::DoNotOptimize(world.queue.quadCount());
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameOf300AnimatedSprites)->Unit(benchmark::kMicrosecond);

void BM_SoftwareDrawOf300Sprites(benchmark::State& state) {
    SpriteWorld world(300, true);
    engine::Director* director = engine::Director::getInstance();
    director->mainLoop(1.0f / 60.0f);
    director->drawScene(world.queue);
    for (auto _ : state) {
        world.platform_->present(world.queue, *director->getOpenGLView());
    }
}
BENCHMARK(BM_SoftwareDrawOf300Sprites)->Unit(benchmark::kMillisecond);

} // namespace
