/*
 * Both run loops advance the game through step(), which delivers the inputs due at the current
 * frame, looks for the end of the recording and then runs one frame of the Director. next_ is the
 * position in the recording: deliverDue() moves it forward, step() and checkEnd() read it. A
 * mismatch goes through diverge(), which prints the reason at once, and conclude() turns the last
 * Step into the exit status. The file, the application and the error stream are held by reference,
 * so they must outlive the player.
 */
#include "main/ReplayPlayer.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/Platform.h"
#include "main/HeadlessDriver.h"
#include "main/ReplayRecorder.h"
#include "main/StateDigest.h"
#include "main/StopSignals.h"

#include <ostream>

namespace tessellon {

namespace {

uint64_t currentFrame() {
    return engine::Director::getInstance()->getTotalFrames();
}

} // namespace

ReplayPlayer::ReplayPlayer(const ReplayFile& file, engine::Application& app, HeadlessDriver* dumps,
                           std::ostream& err)
    : file_(file), app_(app), dumps_(dumps), err_(err) {}

int ReplayPlayer::runHeadless() {
    Step s = Step::Running;
    while (s == Step::Running && !StopSignals::received()) {
        s = step();
    }
    // Stopped by SIGTERM or SIGINT: neither arrived nor diverged.
    if (int signal = StopSignals::received()) {
        // A signal wins even over a verdict reached in the same pass. conclude() is skipped, so a
        // new recording is not finished either. SIGTERM (15) gives 143, SIGINT (2) gives 130.
        return 128 + signal;
    }
    return conclude(s);
}

int ReplayPlayer::runWindow() {
    engine::Director* director = engine::Director::getInstance();
    engine::Platform& p = engine::platform();
    const double interval = director->getAnimationInterval();
    double last = p.nowSeconds();
    double backlog = 0.0;
    WindowControls controls;
    Step s = Step::Running;
    int status = exitArrived;
    while (!controls.closed) {
        engine::InputEvent event;
        while (p.pollEvent(event)) {
            steer(event, controls, s == Step::Running);
        }
        double now = p.nowSeconds();
        if (controls.closed || controls.paused || s != Step::Running) {
            // Once the replay has arrived (or diverged), the window shows its
            // last frame until the player closes it or presses the back key.
            last = now;
            // Time spent paused must not count as play: with last moved along and the backlog
            // emptied, the game does not race to catch up when it resumes.
            backlog = 0.0;
            app_.stepAndPresent(0);
            p.sleepSeconds(0.02);
            continue;
        }
        // The backlog is game time still owed. With an interval of 0.02 s and speed 4, a pass that
        // took 0.02 s adds 0.08 s, about four steps.
        backlog += (now - last) * controls.speed;
        last = now;
        const int cap = engine::Application::maxStepsPerFrame * controls.speed;
        int steps = 0;
        while (backlog >= interval && steps < cap && s == Step::Running) {
            backlog -= interval;
            ++steps;
            s = step();
        }
        // A pass that hits the cap forgets the time it still owes, so a slow machine plays slower
        // than asked instead of falling further behind. No frame is skipped, so inputs still meet
        // their frames.
        if (steps == cap) {
            backlog = 0.0;
        }
        // Reached with a verdict only once: later passes turn back at the check above, so the
        // verdict is printed a single time and the status stays.
        if (s != Step::Running) {
            status = conclude(s);
        }
        if (steps > 0) {
            app_.stepAndPresent(0);
        } else {
            // The backlog counts game time, so the wait is divided by the speed: 0.01 s short of a
            // step at speed 2 sleeps 0.005 s.
            p.sleepSeconds((interval - backlog) / controls.speed);
        }
    }
    if (s == Step::Running) {
        err_ << "replay: stopped by the player at frame " << currentFrame() << std::endl;
    }
    return status;
}

// `running` is false once there is a verdict: the pause and speed keys then do nothing, while
// closing and resizing still work.
void ReplayPlayer::steer(const engine::InputEvent& event, WindowControls& controls, bool running) {
    using Kind = engine::InputEvent::Kind;
    // The player's own touches are not part of the session; the back key
    // ends the replay, like closing the window.
    if (event.kind == Kind::Quit || event.kind == Kind::BackKey) {
        controls.closed = true;
    } else if (event.kind == Kind::Resize) {
        app_.handleEvent(event);
    } else if (event.kind == Kind::PauseKey && running) {
        controls.paused = !controls.paused;
        err_ << "replay: " << (controls.paused ? "paused" : "playing") << " at frame "
             << currentFrame() << std::endl;
    } else if (event.kind == Kind::FasterKey && running) {
        controls.speed = controls.speed >= maxSpeed ? 1 : controls.speed * 2;
        err_ << "replay: " << controls.speed << " times the recorded speed" << std::endl;
    }
}

ReplayPlayer::Step ReplayPlayer::step() {
    // Inputs come before the frame runs, because their digests were taken at this frame just
    // before delivery.
    if (deliverDue() == Step::Diverged) {
        return Step::Diverged;
    }
    engine::Director* director = engine::Director::getInstance();
    // An ended game goes to checkEnd() even with inputs left, which reports them as a divergence.
    if (next_ == file_.inputs.size() || director->isEnded()) {
        Step end = checkEnd();
        if (end != Step::Running) {
            return end;
        }
    } else if (!director->isAnimating()) {
        // No frame runs in the background, so the next input can never come.
        return diverge("the game is in the background, but the recording goes on at frame " +
                       std::to_string(file_.inputs[next_].input.frame));
    }
    // The fixed interval is passed, not the time that really went by, so a frame advances the game
    // equally at every playback speed.
    director->mainLoop(static_cast<float>(director->getAnimationInterval()));
    return Step::Running;
}

ReplayPlayer::Step ReplayPlayer::deliverDue() {
    engine::Director* director = engine::Director::getInstance();
    // Several inputs may share a frame; each is checked against the state the one before it left.
    // The game is asked again each time whether it has ended, since an input can quit it.
    while (next_ < file_.inputs.size() && file_.inputs[next_].input.frame == currentFrame() &&
           !director->isEnded()) {
        const ReplayInput& r = file_.inputs[next_];
        // record() takes its own digest, so it must run before deliver() changes the state. The
        // digest in the file is then not compared.
        if (recorder_) {
            recorder_->record(r.input);
        } else if (std::string digest = stateDigest(); digest != r.digest) {
            return diverge("the state at the input of line " + std::to_string(r.lineNumber) +
                           " differs from the recorded one (digest " + digest + ", recorded " +
                           r.digest + ")");
        }
        agreedFrame_ = r.input.frame;
        if (r.input.kind != SessionInput::Kind::Move) {
            writeDumps();
        }
        r.input.deliver(app_);
        ++next_;
    }
    return Step::Running;
}

ReplayPlayer::Step ReplayPlayer::checkEnd() {
    engine::Director* director = engine::Director::getInstance();
    uint64_t frame = currentFrame();
    if (next_ < file_.inputs.size()) {
        const ReplayInput& r = file_.inputs[next_];
        return diverge("the game ended, but the recording goes on at frame " +
                       std::to_string(r.input.frame) + " (line " + std::to_string(r.lineNumber) +
                       ")");
    }
    // Without an end line there is nothing left to compare. Arrived only stops the loop here;
    // conclude() reports the session as cut short.
    if (!file_.hasEnd) {
        writeDumps();
        return Step::Arrived;
    }
    // With the end at frame 500, a live game at frame 499 keeps running. One that has ended or
    // gone to the background at 499 gets no further and falls through to the mismatch below.
    if (frame < file_.endFrame && !director->isEnded() && director->isAnimating()) {
        return Step::Running;
    }
    if (frame != file_.endFrame) {
        return diverge("the game stopped at frame " + std::to_string(frame) +
                       ", but the recording ends at frame " + std::to_string(file_.endFrame));
    }
    std::string digest = stateDigest();
    // Dumped before the comparison, so that a final state that differs is written out as well.
    writeDumps();
    if (!recorder_ && digest != file_.endDigest) {
        return diverge("the final state differs from the recorded one (digest " + digest +
                       ", recorded " + file_.endDigest + ")");
    }
    return Step::Arrived;
}

ReplayPlayer::Step ReplayPlayer::diverge(const std::string& why) {
    err_ << "replay: diverges from the recording at frame " << currentFrame() << ": " << why;
    if (agreedFrame_) {
        err_ << "; it last agreed at frame " << *agreedFrame_;
    }
    err_ << std::endl;
    return Step::Diverged;
}

void ReplayPlayer::writeDumps() {
    if (dumps_) {
        dumps_->runLine("dump", 0);
        dumps_->runLine("events", 0);
    }
}

int ReplayPlayer::conclude(Step last) {
    // Returning before finish() leaves a replacing recording in its temporary, which the
    // recorder's destructor removes; the target stays untouched. The same holds for a recording
    // cut short.
    if (last == Step::Diverged) {
        return exitDiverged;
    }
    if (!file_.hasEnd) {
        // Never "arrived": whatever the session did after its last input is
        // not in the file.
        err_ << "replay: the recording has no end (the session was cut short); ";
        if (file_.inputs.empty()) {
            err_ << "it has no input";
        } else {
            err_ << "replayed to its last input, at frame " << file_.inputs.back().input.frame;
        }
        err_ << (recorder_ ? "; not recorded again" : "") << std::endl;
        return exitCutShort;
    }
    if (recorder_) {
        if (!recorder_->finish()) {
            err_ << "replay: the new recording could not be written; the file is as it was"
                 << std::endl;
            return exitNotWritten;
        }
        err_ << "replay: recorded again with this program's digests, to frame " << currentFrame()
             << std::endl;
    } else {
        err_ << "replay: arrived at frame " << currentFrame() << " as recorded" << std::endl;
    }
    return exitArrived;
}

} // namespace tessellon
