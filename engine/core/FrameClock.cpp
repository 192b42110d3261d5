/*
 * Banks elapsed time and pays it out in whole steps, keeping the remainder for later calls.
 */
#include "engine/core/FrameClock.h"

namespace engine {

FrameClock::FrameClock(double interval, int maxSteps, int stillWake, double earlyShare)
    : interval_(interval), maxSteps_(maxSteps), stillWake_(stillWake), earlyShare_(earlyShare) {}

void FrameClock::restart(double now) {
    started_ = true;
    last_ = now;
    backlog_ = 0.0;
}

int FrameClock::stepsDue(double now, bool still) {
    if (!started_) {
        restart(now);
        return 0;
    }
    backlog_ += now - last_;
    last_ = now;
    // With interval 1 and share 0.25, a backlog of 0.8 gives 1.05, so one step; paying for it
    // leaves -0.2, which later frames make up.
    const int steps = static_cast<int>((backlog_ + earlyShare_ * interval_) / interval_);
    if (steps >= maxSteps_) {
        backlog_ = 0.0;
        return maxSteps_;
    }
    if (still && steps < stillWake_) {
        return 0;
    }
    backlog_ -= steps * interval_;
    return steps;
}

double FrameClock::secondsUntil(int steps) const {
    const double wait = (steps - earlyShare_) * interval_ - backlog_;
    return wait > 0.0 ? wait : 0.0;
}

} // namespace engine
