/*
 * Gives each test its own director by destroying the singleton both before and after it. The
 * helpers fetch the director anew on each call, so no pointer to a destroyed one is kept. Touches
 * go straight to the dispatcher, and frames advance only through step().
 */
#include "support/EngineFixture.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/Texture.h"
#include "engine/scene/Scene.h"

namespace testsupport {

using namespace engine;

void EngineFixture::SetUp() {
    Director::destroyInstance();
    // Recording starts switched off; a test that reads the journal must enable it after this.
    Journal::setEnabled(false);
    Journal::clear();
    // "Logged once per name" must hold per test, not per process.
    FileUtils::getInstance()->resetReported();
    director()->runWithScene(Scene::create());
    director()->applyPendingScene();
}

void EngineFixture::TearDown() {
    Director::destroyInstance();
    Journal::setEnabled(false);
    // Clearing after the director is destroyed also drops anything recorded during its
    // destruction.
    Journal::clear();
}

Director* EngineFixture::director() const {
    return Director::getInstance();
}

Scene* EngineFixture::scene() const {
    return director()->getRunningScene();
}

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        director()->mainLoop(1.0f / 60.0f);
    }
}

void EngineFixture::touchDown(Vec2 at, int id, engine::TouchSource source) {
    director()->getEventDispatcher()->dispatchTouchBegan(id, at, source);
}

void EngineFixture::touchMove(Vec2 at, int id) {
    director()->getEventDispatcher()->dispatchTouchMoved(id, at);
}

void EngineFixture::touchUp(Vec2 at, int id) {
    director()->getEventDispatcher()->dispatchTouchEnded(id, at);
}

void EngineFixture::tap(Vec2 at, int id) {
    touchDown(at, id);
    touchUp(at, id);
}

void EngineFixture::drag(Vec2 from, Vec2 to, int moves, int id) {
    touchDown(from, id);
    for (int i = 1; i <= moves; ++i) {
        // Starts at 1 because the down already covers `from`: 4 moves over 100 pixels land at 25,
        // 50, 75 and 100. With 0 moves only the down and up are sent.
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), id);
    }
    touchUp(to, id);
}

// The returned reference is to the fixture's one queue, so a later draw() changes what it shows.
const RenderQueue& EngineFixture::draw() {
    director()->drawScene(queue_);
    return queue_;
}

std::shared_ptr<Texture> blankTexture(int width, int height, TextureId id) {
    return std::make_shared<Texture>(id, width, height, "blank");
}

} // namespace testsupport
