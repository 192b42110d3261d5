// The application object the game derives from: the engine raises its events
// (context attributes, launch finished, background, foreground) and runs the
// window's frame loop. The loop always steps the game by the fixed frame
// interval; when drawing falls behind it runs several steps per drawn frame,
// at most maxStepsPerFrame, and drops the rest of the backlog. Between steps
// it sleeps in the platform, which wakes it early for input; while the picture
// stands still it wakes for a few steps at a time. Every draw list goes to the
// platform, which shows only what changed.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/RenderQueue.h"

#include <functional>
#include <string>

namespace engine {

struct InputEvent;

class Application {
public:
    static constexpr int maxStepsPerFrame = 5;
    // The longest sleep of a held (background) loop between looks at input.
    static constexpr double heldWaitSeconds = 0.25;
    // Once the picture has stood still for this many steps, the loop wakes
    // for that many steps at a time (fewer than maxStepsPerFrame), until it
    // changes or input arrives.
    static constexpr int stillAfterSteps = 30;
    static constexpr int stepsPerStillWake = 4;

    static Application* getInstance() { return instance_; }
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    virtual void initGLContextAttrs() {}
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() {}
    virtual void applicationWillEnterForeground() {}
    // The application is about to end in good order (its window closed,
    // Ctrl+Q, a signal asking it to stop); the frame loop runs no more.
    virtual void applicationWillTerminate() {}
    // The window's drawable area is now width x height pixels; the view has
    // its new frame size and still its old policy.
    virtual void applicationScreenSizeChanged(int /*width*/, int /*height*/) {}

    // Raises the first two events; returns what launching reported.
    bool launch();
    // Runs the window's loop until the director ends; returns an exit status.
    int run();
    // Delivers one event from the platform: touches in pixels are converted
    // to design pixels through the director's view.
    void handleEvent(const InputEvent& event);
    // Hears every event handleEvent is given, before the game does, with the
    // touch position in design pixels. A recorder of sessions uses it.
    using InputObserver = std::function<void(const InputEvent& event, Vec2 design)>;
    void setInputObserver(InputObserver observer) { inputObserver_ = std::move(observer); }
    // Runs `steps` fixed steps, then draws the frame into the platform.
    void stepAndPresent(int steps);
    // Steps the picture has stood still for; a loop of another kind (a
    // browser's animation frame) wakes for stepsPerStillWake at a time once
    // this reaches stillAfterSteps, as run() does.
    int stillSteps() const { return unchangedSteps_; }
    // Input is about to change the picture: the next step is drawn.
    void noteInput() { unchangedSteps_ = 0; }

    // Opens a URL with the platform's service; never through a shell.
    bool openURL(const std::string& url);
    // Shows a message box through the platform and journals it as
    // {"type": "dialog", "title", "text"}.
    void showMessage(const std::string& title, const std::string& text);

private:
    RenderQueue queue_;
    RenderQueue lastQueue_;
    int unchangedSteps_ = 0;
    InputObserver inputObserver_;
    static Application* instance_;
};

} // namespace engine
