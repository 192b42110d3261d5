#include "engine/core/Director.h"

#include "engine/action/ActionManager.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Journal.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/Scene.h"

#include <nlohmann/json.hpp>

namespace engine {

Director* Director::instance_ = nullptr;

Director* Director::getInstance() {
    if (!instance_) {
        instance_ = new Director();
    }
    return instance_;
}

void Director::destroyInstance() {
    delete instance_;
    // Cleared only after the delete, so a node destructor that calls getInstance() still reaches
    // this director and does not create a second one.
    instance_ = nullptr;
}

// The scheduler keeps to the member order in the class: actionManager_ is declared first, so it
// exists when the scheduler is given a reference to it.
Director::Director()
    : actionManager_(std::make_unique<ActionManager>()),
      scheduler_(std::make_unique<Scheduler>(*actionManager_)),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      textureCache_(std::make_unique<TextureCache>()) {}

Director::~Director() {
    // Nodes first: their destructors unregister from the managers below.
    if (runningScene_) {
        runningScene_->onExit();
    }
    runningScene_.reset();
    nextScene_.reset();
    releaseDeferred();
    textureCache_->removeAllTextures();
}

void Director::setOpenGLView(std::unique_ptr<GLView> view) {
    view_ = std::move(view);
}

Size Director::getWinSize() const {
    return view_ ? view_->getDesignResolutionSize() : GLView::getDefaultDesignSize();
}

Size Director::getVisibleSize() const {
    return view_ ? view_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
    return view_ ? view_->getVisibleOrigin() : Vec2();
}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
    replaceScene(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
    if (nextScene_) {
        // Two requests in one frame: the later one wins, the earlier scene
        // never runs.
        deferRelease(std::move(nextScene_));
    }
    // A null scene is accepted and just cancels the pending request.
    nextScene_ = std::move(scene);
}

void Director::applyPendingScene() {
    if (!nextScene_) {
        return;
    }
    if (runningScene_) {
        textureCache_->touchShown();
        runningScene_->onExit();
        runningScene_->cleanup();
        deferRelease(std::move(runningScene_));
        sceneReplaced_ = true;
        // What the old scene asked to have decoded ahead was for its own
        // next step; the new one asks for its own as it enters.
        textureCache_->cancelPreload();
    }
    runningScene_ = std::move(nextScene_);
    runningScene_->onEnter();
    Journal::record({{"type", "scene"}, {"layer", runningScene_->getMainLayerClassName()}});
}

void Director::end() {
    if (!ended_) {
        ended_ = true;
        Journal::record({{"type", "end"}});
    }
}

void Director::mainLoop(float dt) {
    if (!animating_) {
        return;
    }
    applyPendingScene();
    scheduler_->update(dt);
    applyPendingScene();
    ++totalFrames_;
    releaseDeferred();
    if (sceneReplaced_) {
        // The pictures only the old scene showed go with it, so memory
        // stays flat however often scenes change.
        sceneReplaced_ = false;
        textureCache_->removeUnusedTextures();
    }
    textureCache_->preloadStep();
}

void Director::drawScene(RenderQueue& queue) {
    queue.clear();
    if (runningScene_) {
        runningScene_->visit(queue, AffineTransform::identity(), 255);
    }
}

void Director::deferRelease(std::unique_ptr<Node> node) {
    if (node) {
        releaseQueue_.push_back(std::move(node));
    }
}

void Director::releaseDeferred() {
    // Destructors may remove further nodes, which land in a fresh queue.
    while (!releaseQueue_.empty()) {
        std::vector<std::unique_ptr<Node>> batch;
        batch.swap(releaseQueue_);
        batch.clear();
    }
}

} // namespace engine
