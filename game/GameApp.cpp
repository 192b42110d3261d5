/*
 * Starts the game on the engine and passes the application's life cycle on to the scene. Launching
 * readies the view, fits the design frame to it, installs the modes and runs the home scene. Later
 * events reach the running scene through its main layer: onLeaving when the application goes to
 * the background or ends, onResume when it returns.
 */
#include "game/GameApp.h"

#include "app/ControlAudio.h"
#include "app/DesignFrame.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "frame/SceneRoutes.h"
#include "game/ModeRegistry.h"

namespace {

// Deliberately not 1280 / 768 (about 1.667): screens between the two keep
// the full height and lose a sliver on the right.
constexpr float kFixedWidthRatio = 1.7f;

// Null when no scene runs or its main layer is not an engine::Layer; the callers then do nothing.
engine::Layer* runningLayer() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<engine::Layer*>(scene->getMainLayer()) : nullptr;
}

} // namespace

void GameApp::initGLContextAttrs() {
    engine::GLContextAttrs attrs;
    attrs.redBits = 8;
    attrs.greenBits = 8;
    attrs.blueBits = 8;
    attrs.alphaBits = 8;
    attrs.depthBits = 24;
    attrs.stencilBits = 8;
    engine::GLView::setGLContextAttrs(attrs);
    engine::GLView::setDefaultDesignSize({designframe::kWidth, designframe::kHeight});
}

bool GameApp::applicationDidFinishLaunching() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    // A view the director already has is kept.
    if (!view) {
        director->setOpenGLView(engine::GLView::create("Tessellon"));
        view = director->getOpenGLView();
    }
    director->setAnimationInterval(1.0 / 60.0);

    setDesignFrame(*view);
    director->setContentScaleFactor(1.0f);

    // SceneRoutes::home() is null until a home is set, so the routes must be filled before the
    // next line calls through it.
    ModeRegistry::install();
    director->runWithScene(SceneRoutes::home()());
    return true;
}

void GameApp::applicationScreenSizeChanged(int, int) {
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        setDesignFrame(*view);
    }
}

void GameApp::setDesignFrame(engine::GLView& view) {
    engine::Size frame = view.getFrameSize();
    // Height over width: a 768 by 1280 frame gives 1.667 and keeps the full height, a 1080 by 1920
    // one gives 1.778 and keeps the full width.
    float ratio = frame.height / frame.width;
    view.setDesignResolutionSize(designframe::kWidth, designframe::kHeight,
                                 ratio < kFixedWidthRatio ? engine::ResolutionPolicy::FixedHeight
                                                          : engine::ResolutionPolicy::FixedWidth);
}

void GameApp::applicationDidEnterBackground() {
    keepRecordsOfRunningScene();
    engine::Director::getInstance()->stopAnimation();
    engine::AudioEngine::pauseBackgroundMusic();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    resumeRunningScene();
    // Going to the background pauses the music whatever the setting, so the setting is checked
    // here to keep switched-off music silent.
    if (ControlAudio::isMusic) {
        engine::AudioEngine::resumeBackgroundMusic();
    }
}

void GameApp::applicationWillTerminate() {
    // The same layer may already have had onLeaving on going to the background.
    keepRecordsOfRunningScene();
}

void GameApp::resumeRunningScene() {
    if (engine::Layer* layer = runningLayer()) {
        layer->onResume();
    }
}

void GameApp::keepRecordsOfRunningScene() {
    if (engine::Layer* layer = runningLayer()) {
        layer->onLeaving();
    }
}
