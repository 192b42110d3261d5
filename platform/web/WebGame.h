// The game in a browser page: the platform, the game and the frame loop the
// page's animation frame turns. The loop steps the game exactly 60 times a
// second by the clock, whatever the display's rate: each animation frame adds
// the time since the last to a backlog and runs the steps that fell due (a
// quarter step early counts as due, so a 60 Hz display's jitter never makes a
// frame with none and then one with two), at most Application's
// maxStepsPerFrame, dropping the rest as the desktop loop does. Once the
// picture has stood still it steps four at a time, as on the desktop, and
// a frame whose draw list equals the one on screen is not drawn.
//
// A hidden page is the desktop's background: the game hears Background
// (music paused, the loop held) and Foreground when it shows again, and the
// time away is not counted.
//
// window.tessellon.drive() holds the loop: from then on only the driver's
// `frames` step the game, real input is dropped, and the page only shows
// what the game draws, until release().
#pragma once

#include "platform/web/WebPlatform.h"

#include <memory>
#include <sstream>
#include <string>

namespace tessellon {
class HeadlessDriver;
}

namespace engine {
class Application;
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

private:
    WebGame() = default;
    bool launch(bool held);
    void hold();
    void dropInput();
    void takeInput();
    int dueSteps(double now);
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
    double last_ = -1.0;
    double backlog_ = 0.0;
};

} // namespace web
