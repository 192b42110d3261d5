// The clock of a loop the display drives: 60 steps a second at any display
// rate, steady under a display's jitter, a bounded catch-up, and the still
// picture's batches losing no step.
#include "engine/core/FrameClock.h"

#include <cctype>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

using engine::FrameClock;

constexpr double kStep = 1.0 / 60.0;

FrameClock sixtyHertz() {
    return FrameClock(kStep, 5, 4);
}

struct Display {
    const char* name;
    double hertz;
    double jitterSeconds; // each frame comes up to this early or late
};

class FrameClockRateTest : public ::testing::TestWithParam<Display> {};

TEST_P(FrameClockRateTest, StepsSixtyTimesASecondWhateverTheDisplaysRate) {
    const Display& display = GetParam();
    FrameClock clock = sixtyHertz();
    std::minstd_rand jitter(7);
    std::uniform_real_distribution<double> offset(-display.jitterSeconds, display.jitterSeconds);
    const int frames = static_cast<int>(display.hertz * 20);
    std::vector<int> perFrame;
    clock.stepsDue(0.0, false);
    long steps = 0;
    for (int i = 1; i <= frames; ++i) {
        const int due = clock.stepsDue(i / display.hertz + offset(jitter), false);
        perFrame.push_back(due);
        steps += due;
    }
    // 20 seconds: 1200 steps, give or take the one in flight.
    EXPECT_NEAR(steps, 1200, 1) << display.name;
    if (display.hertz == 60.0) {
        // A jittery 60 Hz display gets one step every frame, never 0 then 2.
        for (int due : perFrame) {
            ASSERT_EQ(due, 1) << display.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, FrameClockRateTest,
                         ::testing::Values(Display{"30 Hz", 30, 0.002},
                                           Display{"59.94 Hz", 59.94, 0.0},
                                           Display{"60 Hz", 60, 0.003}, Display{"75 Hz", 75, 0.001},
                                           Display{"120 Hz", 120, 0.001},
                                           Display{"144 Hz", 144, 0.0005},
                                           Display{"240 Hz", 240, 0.0005}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

TEST(FrameClockTest, FarBehindRunsAtMostItsCatchUpAndDropsTheRest) {
    FrameClock clock = sixtyHertz();
    clock.stepsDue(0.0, false);
    EXPECT_EQ(clock.stepsDue(1.0, false), 5);
    // The dropped backlog does not come back in the frames after.
    EXPECT_EQ(clock.stepsDue(1.0 + kStep, false), 1);
}

TEST(FrameClockTest, RestartForgetsTheTimeBefore) {
    FrameClock clock = sixtyHertz();
    clock.stepsDue(0.0, false);
    clock.restart(30.0);
    EXPECT_EQ(clock.stepsDue(30.0 + kStep, false), 1);
}

TEST(FrameClockTest, AStillPictureStepsInBatchesAndLosesNoStep) {
    FrameClock clock = sixtyHertz();
    clock.stepsDue(0.0, false);
    long steps = 0;
    for (int i = 1; i <= 600; ++i) {
        const int due = clock.stepsDue(i * kStep, true);
        EXPECT_TRUE(due == 0 || due >= 4) << "frame " << i;
        steps += due;
    }
    EXPECT_NEAR(steps, 600, 4);
}

TEST(FrameClockTest, AStillLoopWokenByATimerRunsEveryStepInItsBatches) {
    // The timer's delay in whole milliseconds, rounded up, and the timer up
    // to 3 ms late.
    FrameClock clock = sixtyHertz();
    std::minstd_rand late(11);
    std::uniform_real_distribution<double> lateness(0.0, 0.003);
    double now = 0.0;
    clock.stepsDue(now, true);
    long steps = 0;
    while (now < 20.0) {
        now += std::ceil(clock.secondsUntil(clock.stillWake()) * 1000.0) / 1000.0 + lateness(late);
        const int due = clock.stepsDue(now, true);
        ASSERT_EQ(due, 4) << "at " << now << " s";
        steps += due;
    }
    EXPECT_NEAR(steps, now * 60.0, 1);
    // Woken early it runs nothing; at the time it named, the batch.
    const double wait = clock.secondsUntil(4);
    EXPECT_EQ(clock.stepsDue(now + wait / 2, true), 0);
    EXPECT_NEAR(clock.secondsUntil(4), wait / 2, 1e-9);
    EXPECT_EQ(clock.stepsDue(now + wait + 1e-6, true), 4);
}

} // namespace
