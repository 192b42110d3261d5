#include "engine/core/Application.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"
#include "engine/core/TextureCache.h"

#include <nlohmann/json.hpp>

namespace engine {

Application* Application::instance_ = nullptr;

Application::Application() {
    instance_ = this;
}

Application::~Application() {
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

bool Application::launch() {
    initGLContextAttrs();
    return applicationDidFinishLaunching();
}

void Application::handleEvent(const InputEvent& event) {
    Director* director = Director::getInstance();
    EventDispatcher* dispatcher = director->getEventDispatcher();
    GLView* view = director->getOpenGLView();
    Vec2 at = view ? view->pixelToDesign(event.pixel) : event.pixel;
    if (inputObserver_) {
        inputObserver_(event, at);
    }
    switch (event.kind) {
    case InputEvent::Kind::TouchDown:
        dispatcher->dispatchTouchBegan(event.touchId, at);
        break;
    case InputEvent::Kind::TouchMove:
        dispatcher->dispatchTouchMoved(event.touchId, at);
        break;
    case InputEvent::Kind::TouchUp:
        dispatcher->dispatchTouchEnded(event.touchId, at);
        break;
    case InputEvent::Kind::BackKey:
        dispatcher->dispatchKeyReleased(KeyCode::Back);
        break;
    case InputEvent::Kind::Background:
        applicationDidEnterBackground();
        break;
    case InputEvent::Kind::Foreground:
        applicationWillEnterForeground();
        break;
    case InputEvent::Kind::Resize:
        if (view && event.width > 0 && event.height > 0) {
            view->setFrameSize(static_cast<float>(event.width), static_cast<float>(event.height));
            applicationScreenSizeChanged(event.width, event.height);
            director->getTextureCache()->refreshDensity();
        }
        break;
    case InputEvent::Kind::Quit:
        director->end();
        break;
    case InputEvent::Kind::PauseKey:
    case InputEvent::Kind::FasterKey:
        break;
    }
}

void Application::stepAndPresent(int steps) {
    Director* director = Director::getInstance();
    auto dt = static_cast<float>(director->getAnimationInterval());
    for (int i = 0; i < steps && director->isAnimating(); ++i) {
        director->mainLoop(dt);
    }
    if (GLView* view = director->getOpenGLView()) {
        director->drawScene(queue_);
        platform().present(queue_, *view);
    }
}

int Application::run() {
    Director* director = Director::getInstance();
    Platform& p = platform();
    double last = p.nowSeconds();
    double backlog = 0.0;
    while (!director->isEnded()) {
        InputEvent event;
        while (p.pollEvent(event)) {
            handleEvent(event);
        }
        if (director->isEnded()) {
            break;
        }
        double now = p.nowSeconds();
        if (!director->isAnimating()) {
            // Held (in the background): idle until the event that brings the
            // game back, and do not count this time.
            backlog = 0.0;
            p.sleepSeconds(heldWaitSeconds);
            // Counted from the wake, which may be the event that resumes.
            last = p.nowSeconds();
            continue;
        }
        double interval = director->getAnimationInterval();
        backlog += now - last;
        last = now;
        int steps = 0;
        while (backlog >= interval && steps < maxStepsPerFrame) {
            backlog -= interval;
            ++steps;
        }
        if (steps == maxStepsPerFrame) {
            backlog = 0.0;
        }
        if (steps > 0) {
            stepAndPresent(steps);
        } else {
            // Until the next step is due; input ends the sleep early and is
            // handled at once, without a step of its own.
            p.sleepSeconds(interval - backlog);
        }
    }
    return 0;
}

bool Application::openURL(const std::string& url) {
    Journal::record({{"type", "url"}, {"url", url}});
    return platform().openURL(url);
}

void Application::showMessage(const std::string& title, const std::string& text) {
    Journal::record({{"type", "dialog"}, {"title", title}, {"text", text}});
    platform().showMessage(title, text);
}

} // namespace engine
