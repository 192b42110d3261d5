#include "engine/core/Application.h"

#include "engine/core/Director.h"
#include "engine/core/DrawDiff.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/GLView.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"
#include "engine/core/TextureCache.h"
#include "engine/core/UserDefault.h"

#include <nlohmann/json.hpp>
#include <utility>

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
        dispatcher->dispatchTouchBegan(event.touchId, at,
                                       event.mouse ? TouchSource::Mouse : TouchSource::Finger);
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
    case InputEvent::Kind::KeyPress:
        dispatcher->dispatchKeyPressed(event.key);
        break;
    case InputEvent::Kind::Background:
        applicationDidEnterBackground();
        // A program in the background may be killed without a word: what
        // it stored on the way there is on disk before it goes on.
        UserDefault::finishPendingWrites();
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
        applicationWillTerminate();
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
        unchangedSteps_ = DrawDiff::identical(queue_, lastQueue_) ? unchangedSteps_ + steps : 0;
        platform().present(queue_, *view);
        std::swap(queue_, lastQueue_);
    }
}

int Application::run() {
    Director* director = Director::getInstance();
    Platform& p = platform();
    double last = p.nowSeconds();
    double backlog = 0.0;
    // The scene as it starts goes on screen at once, rather than a step's
    // wait later; the steps then fall due as ever.
    if (director->isAnimating()) {
        stepAndPresent(0);
    }
    while (!director->isEnded()) {
        const double now = p.nowSeconds();
        const double interval = director->getAnimationInterval();
        if (director->isAnimating()) {
            backlog += now - last;
            int steps = 0;
            while (backlog >= interval && steps < maxStepsPerFrame) {
                backlog -= interval;
                ++steps;
            }
            if (steps == maxStepsPerFrame) {
                backlog = 0.0;
            }
            // The steps that fell due before whatever ended the sleep come
            // first, so input lands after them and a clock loses no frame.
            if (steps > 0) {
                stepAndPresent(steps);
            }
        } else {
            backlog = 0.0;
        }
        last = now;
        InputEvent event;
        while (p.pollEvent(event)) {
            handleEvent(event);
            noteInput();
        }
        if (director->isEnded()) {
            break;
        }
        if (!director->isAnimating()) {
            // Held (in the background): idle until the event that brings the
            // game back, and do not count this time.
            p.sleepSeconds(heldWaitSeconds);
            last = p.nowSeconds();
            continue;
        }
        // Until the next step is due; input ends the sleep early. A picture
        // that has not changed for a while wakes for a few steps at once:
        // they are all still run, in order, but draw one picture.
        double wait = interval - backlog;
        if (unchangedSteps_ >= stillAfterSteps) {
            wait += (stepsPerStillWake - 1) * interval;
        }
        p.sleepSeconds(wait);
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
