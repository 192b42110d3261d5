// The game in a browser page: the platform, the game and the frame loop the
// page's animation frame turns. The loop steps the game exactly 60 times a
// second by the clock, whatever the display's rate (engine::FrameClock): at
// most Application's maxStepsPerFrame a frame, dropping the rest as the
// desktop loop does, and four at a time once the picture has stood still, as
// on the desktop. A frame whose draw list equals the one on screen is not
// drawn. While the picture stands still the loop asks for no animation frame:
// a timer wakes it when the next four steps fall due, and any input (wake())
// or a changed draw list brings the animation frames back at once.
//
// A hidden page is the desktop's background: the game hears Background
// (music paused, the loop held) and Foreground when it shows again, and the
// time away is not counted.
//
// window.tessellon.drive() holds the loop: from then on only the driver's
// `frames` step the game, real input is dropped, and the page only shows
// what the game draws, until release().
#pragma once

#include "engine/core/Application.h"
#include "engine/core/FrameClock.h"
#include "platform/web/WebPlatform.h"

#include <memory>
#include <sstream>
#include <string>

namespace tessellon {
class HeadlessDriver;
}

namespace web {

class WebGame {
public:
    // Starts the game in the page's canvas and its animation frame; `held`
    // starts it held, as a driven page does (before its first frame).
    static void start(bool held);
    static WebGame* instance();

    // One animation frame, at `now` seconds.
    void frame(double now);
    void pageHidden(bool hidden, double now);
    // One driver line: its output (true) or the driver's message (false).
    bool drive(const std::string& line, std::string& answer);
    void release(double now);
    // The player did something: back to animation frames now, if asleep.
    void wake();
    // The records' folder was just read afresh from the browser's store
    // (this tab took the store over): the values in memory are dropped, so
    // the next read is of the files.
    static void recordsReloaded();

private:
    WebGame() = default;
    bool launch(bool held);
    void hold();
    void dropInput();
    void takeInput();
    int dueSteps(double now);
    void scheduleNext();
    void ended();

    std::unique_ptr<WebPlatform> platform_;
    engine::Application* app_ = nullptr;
    std::ostringstream driverOut_;
    std::ostringstream driverErr_;
    std::unique_ptr<tessellon::HeadlessDriver> driver_;
    int driverLine_ = 0;
    bool held_ = false;
    bool hidden_ = false;
    bool shown_ = false;
    bool asleep_ = false; // woken by a timer, not by animation frames
    bool ended_ = false;
    engine::FrameClock clock_{1.0 / 60.0, engine::Application::maxStepsPerFrame,
                              engine::Application::stepsPerStillWake};
};

} // namespace web
