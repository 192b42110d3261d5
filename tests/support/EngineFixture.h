// A fresh engine world for each test: a new Director (so a new scheduler,
// action manager, event dispatcher and texture cache) running an empty
// Scene, an empty Journal, and helpers that step frames and touch the screen.
// Locations are design pixels, origin bottom-left. Nothing here installs a
// platform: without one the NullPlatform answers, so no image loads.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/RenderQueue.h"
#include "engine/core/Touch.h"

#include <gtest/gtest.h>
#include <memory>

namespace engine {
class Director;
class Scene;
class Texture;
} // namespace engine

namespace testsupport {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const;
    // The running scene: the empty one SetUp starts, or whatever replaced it.
    engine::Scene* scene() const;

    // Runs `frames` frames of 1/60 s through Director::mainLoop.
    void step(int frames = 1);

    // One finger (touch id `id`) on the director's EventDispatcher; a down
    // may say that the mouse made it.
    void touchDown(engine::Vec2 at, int id = 0,
                   engine::TouchSource source = engine::TouchSource::Finger);
    void touchMove(engine::Vec2 at, int id = 0);
    void touchUp(engine::Vec2 at, int id = 0);
    // Down and up at one point.
    void tap(engine::Vec2 at, int id = 0);
    // Down at `from`, `moves` moves evenly spaced up to `to`, up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, int moves = 4, int id = 0);

    // The running scene's draw list, as Director::drawScene fills it.
    const engine::RenderQueue& draw();

private:
    engine::RenderQueue queue_;
};

// A texture of width x height pixels that needs no platform (the NullPlatform
// cannot decode files), for sprites and buttons with a real size.
std::shared_ptr<engine::Texture> blankTexture(int width, int height, engine::TextureId id = 1);

} // namespace testsupport
