// The window's frame loop against a clock the test owns: between steps the
// loop sleeps, an event ends the sleep early and is handled at once, a still
// picture wakes it for several steps at a time, and however the sleeps fall
// the game steps exactly 60 times a second of running time, none while it is
// in the background.
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/NullPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

#include <cmath>
#include <deque>
#include <gtest/gtest.h>
#include <utility>

namespace {

using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// Time passes only in sleepSeconds, in whole microseconds like a system
// timer's, and a sleep ends early, at the event's time, when an event is due
// before it would end.
class ClockPlatform : public engine::NullPlatform {
public:
    void at(double time, Kind kind) {
        InputEvent event;
        event.kind = kind;
        events_.emplace_back(time, event);
    }

    bool pollEvent(InputEvent& out) override {
        if (events_.empty() || events_.front().first > now_) {
            return false;
        }
        out = events_.front().second;
        events_.pop_front();
        return true;
    }
    double nowSeconds() override { return now_; }
    void sleepSeconds(double seconds) override {
        ++sleeps;
        if (!events_.empty() && events_.front().first < now_ + seconds) {
            now_ = std::max(now_, events_.front().first);
            ++earlyWakes;
            return;
        }
        now_ += std::ceil(seconds * 1e6) / 1e6;
    }
    void present(const engine::RenderQueue&, const engine::GLView&) override { ++presents; }

    int sleeps = 0;
    int earlyWakes = 0;
    int presents = 0;

private:
    double now_ = 0.0;
    std::deque<std::pair<double, InputEvent>> events_;
};

class HoldingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {
        engine::Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override {
        engine::Director::getInstance()->startAnimation();
    }
};

class ApplicationLoopTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::setPlatform(&clock);
        director()->setOpenGLView(std::make_unique<engine::GLView>("loop"));
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::setPlatform(nullptr);
    }

    ClockPlatform clock;
    HoldingApplication app;
};

// Moves a pixel a step for the first second, then stands still.
class Mover : public engine::Sprite {
public:
    void update(float) override {
        if (engine::Director::getInstance()->getTotalFrames() < 60) {
            setPositionX(getPositionX() + 1);
        }
    }
};

// Half a frame past a whole second, so no step is due at the moment it ends.
constexpr double kHalfFrame = 1.0 / 120.0;

TEST_F(ApplicationLoopTest, StepsSixtyTimesASecondWhateverWakesTheSleep) {
    // Touches at times that fall between steps wake the loop early; each is
    // handled before the next step and none adds or loses one.
    for (double t : {0.105, 0.5001, 0.77, 1.3333, 2.011}) {
        clock.at(t, Kind::TouchDown);
        clock.at(t + 0.0005, Kind::TouchUp);
    }
    clock.at(3.0 + kHalfFrame, Kind::Quit);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(director()->getTotalFrames(), 180u);
    EXPECT_GE(clock.earlyWakes, 10);
    // One sleep between wakes, not a spin.
    EXPECT_LE(clock.sleeps, 180 + clock.earlyWakes + 2);
    EXPECT_LT(clock.presents, 180) << "a still picture wakes for several steps at once";
}

TEST_F(ApplicationLoopTest, AMovingPictureIsDrawnEveryStepAndAStillOneEveryFewSteps) {
    auto mover = std::make_unique<Mover>();
    mover->setTexture(testsupport::blankTexture(10, 10));
    mover->scheduleUpdate();
    scene()->addChild(std::move(mover));
    clock.at(1.0 + kHalfFrame, Kind::TouchDown);
    clock.at(3.0 + kHalfFrame, Kind::Quit);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(director()->getTotalFrames(), 180u);
    // 60 moving steps drawn one by one; the still two seconds after them
    // drawn once a step until it has stood for half a second, then once
    // every four steps.
    EXPECT_GE(clock.presents, 60 + 30);
    EXPECT_LE(clock.presents, 60 + 30 + 90 / 4 + 3);
}

TEST_F(ApplicationLoopTest, TimeInTheBackgroundIsNotStepped) {
    clock.at(1.0 + kHalfFrame, Kind::Background);
    // A quarter of a frame past, so the last step falls before the end.
    clock.at(2.5 + kHalfFrame / 2, Kind::Foreground);
    clock.at(4.0 + kHalfFrame, Kind::Quit);
    EXPECT_EQ(app.run(), 0);
    EXPECT_EQ(director()->getTotalFrames(), 150u);
    // A held loop waits for the event that brings it back rather than
    // waking fifty times a second.
    EXPECT_LE(clock.sleeps, 250 + 20);
}

} // namespace
