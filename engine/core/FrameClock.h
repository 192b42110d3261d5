// The fixed-step clock of a loop that the display drives (a browser's
// animation frame): told the time at each display frame, it answers how many
// steps of `interval` fell due, so the game steps exactly 1 / interval times
// a second whatever the display's rate. A step due within `earlyShare` of a
// step counts as due now: a display at the step rate delivers its frames a
// little early or late, and that jitter must not give one frame two steps and
// the next none. Far behind (a busy machine), it runs `maxSteps` and drops
// the rest, as Application::run does. While the picture stands still it
// waits until `stillWake` steps are due and runs them at once; none is lost.
#pragma once

namespace engine {

class FrameClock {
public:
    FrameClock(double interval, int maxSteps, int stillWake, double earlyShare = 0.25);

    // The steps to run at `now` (seconds); `still` when the picture has
    // stood still long enough to wake for several steps at a time.
    int stepsDue(double now, bool still);
    // Forgets the time before `now` (the loop was held or the page hidden).
    void restart(double now);
    // Seconds after the last time it was told until `steps` steps are due
    // (0 if they already are): when a loop that stopped asking for display
    // frames while the picture stands still should wake by a timer.
    double secondsUntil(int steps) const;
    int stillWake() const { return stillWake_; }

private:
    double interval_;
    int maxSteps_;
    int stillWake_;
    double earlyShare_;
    bool started_ = false;
    double last_ = 0.0;
    double backlog_ = 0.0;
};

} // namespace engine
