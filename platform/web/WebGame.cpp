#include "platform/web/WebGame.h"

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"
#include "engine/core/UserDefault.h"
#include "game/EntryHook.h"
#include "main/HeadlessDriver.h"
#include "platform/web/WebPaths.h"

#include <algorithm>
#include <cmath>
#include <emscripten.h>

namespace web {

namespace {

using engine::Application;
using engine::Director;
using engine::InputEvent;

WebGame* theGame = nullptr;

EM_JS(int, canvasCssWidth, (), { return Math.round(Module.canvas.getBoundingClientRect().width); });
EM_JS(int, canvasCssHeight, (),
      { return Math.round(Module.canvas.getBoundingClientRect().height); });

EM_JS(void, tellPage, (const char* what), {
    if (Module.tessellonPage) {
        Module.tessellonPage[UTF8ToString(what)]();
    }
});

// Every whole write in the records' folder goes on to the browser's store.
void recordsWritten(const std::string& path) {
    if (path.rfind(std::string(kRecordsDirectory) + "/", 0) == 0) {
        tellPage("recordsWritten");
    }
}

void frameCallback() {
    theGame->frame(emscripten_get_now() / 1000.0);
}

} // namespace

WebGame* WebGame::instance() {
    return theGame;
}

void WebGame::start(bool held) {
    theGame = new WebGame();
    if (!theGame->launch(held)) {
        tellPage("failed");
        return;
    }
    // The browser's animation frame (a rate of 0 asks for it).
    emscripten_set_main_loop(&frameCallback, 0, 0);
}

bool WebGame::launch(bool held) {
    backend::SdlPlatformConfig config;
    // WebGL: SDL's software window would copy every pixel through script.
    config.renderer = backend::RendererKind::Gl;
    config.windowWidth = canvasCssWidth();
    config.windowHeight = canvasCssHeight();
    config.dataDir = kRecordsDirectory;
    platform_ = std::make_unique<WebPlatform>(config);
    engine::setPlatform(platform_.get());
    if (!platform_->isReady()) {
        return false;
    }
    engine::FileUtils::getInstance()->setSearchPaths({kWebAssets, kBuiltAssets, kSourceAssets});
    engine::UserDefault::setDirectory(kRecordsDirectory);
    engine::AtomicFile::setWriteListener(&recordsWritten);
    // On, as in a headless run, so a driver's `events` can tell what
    // happened; emptied every frame while nobody drives.
    engine::Journal::setEnabled(true);
    tessellonEntryHook(nullptr);
    app_ = Application::getInstance();
    if (!app_ || !app_->launch()) {
        return false;
    }
    Director::getInstance()->applyPendingScene();
    clock_ = engine::FrameClock(Director::getInstance()->getAnimationInterval(),
                                Application::maxStepsPerFrame, Application::stepsPerStillWake);
    if (held) {
        hold();
    }
    return true;
}

void WebGame::hold() {
    held_ = true;
    platform_->setDriven(true);
    if (!driver_) {
        driver_ = std::make_unique<tessellon::HeadlessDriver>(*app_, driverOut_, driverErr_);
    }
}

void WebGame::release(double now) {
    held_ = false;
    platform_->setDriven(false);
    clock_.restart(now);
    wake();
}

void WebGame::wake() {
    if (!asleep_ || ended_) {
        return;
    }
    asleep_ = false;
    // A new loop on the animation frame; the old one's pending timer finds
    // itself cancelled and ends.
    emscripten_cancel_main_loop();
    emscripten_set_main_loop(&frameCallback, 0, 0);
}

void WebGame::recordsReloaded() {
    // Naming the folder again makes the store forget what it read (and keep
    // its block on writes, if a driver set one).
    engine::UserDefault::finishPendingWrites();
    engine::UserDefault::setDirectory(kRecordsDirectory);
}

void WebGame::scheduleNext() {
    const bool still = !held_ && app_->stillSteps() >= Application::stillAfterSteps;
    if (still) {
        // An empty animation frame costs the page more than its steps do:
        // sleep until the next batch of steps is due. The timer counts from
        // this frame's start, as the clock does.
        const double wait = clock_.secondsUntil(clock_.stillWake());
        const int milliseconds = std::max(1, static_cast<int>(std::ceil(wait * 1000.0)));
        emscripten_set_main_loop_timing(EM_TIMING_SETTIMEOUT, milliseconds);
    } else if (asleep_) {
        emscripten_set_main_loop_timing(EM_TIMING_RAF, 1);
    }
    asleep_ = still;
}

void WebGame::frame(double now) {
    Director* director = Director::getInstance();
    if (held_) {
        dropInput();
        app_->stepAndPresent(0);
    } else {
        engine::Journal::clear();
        const int steps = dueSteps(now);
        if (steps > 0 || !shown_) {
            app_->stepAndPresent(steps);
        }
        takeInput();
    }
    scheduleNext();
    if (!shown_) {
        shown_ = true;
        tellPage("menuShown");
    }
    if (director->isEnded()) {
        ended();
    }
}

int WebGame::dueSteps(double now) {
    if (!Director::getInstance()->isAnimating()) {
        // Held in the background: the time away is not the game's.
        clock_.restart(now);
        return 0;
    }
    return clock_.stepsDue(now, app_->stillSteps() >= Application::stillAfterSteps);
}

void WebGame::takeInput() {
    InputEvent event;
    while (platform_->pollEvent(event)) {
        app_->handleEvent(event);
        app_->noteInput();
    }
}

void WebGame::dropInput() {
    // While driven only the script plays; the page may still change size.
    InputEvent event;
    while (platform_->pollEvent(event)) {
        if (event.kind == InputEvent::Kind::Resize) {
            app_->handleEvent(event);
        }
    }
}

void WebGame::pageHidden(bool hidden, double now) {
    if (held_ || hidden == hidden_ || !app_) {
        return;
    }
    hidden_ = hidden;
    InputEvent event;
    event.kind = hidden ? InputEvent::Kind::Background : InputEvent::Kind::Foreground;
    app_->handleEvent(event);
    app_->noteInput();
    // The time away is not the game's.
    clock_.restart(now);
    if (!hidden) {
        wake();
    }
}

bool WebGame::drive(const std::string& line, std::string& answer) {
    if (!held_) {
        hold();
    }
    driverOut_.str("");
    driverErr_.str("");
    const bool ok = driver_->runLine(line, ++driverLine_);
    answer = ok ? driverOut_.str() : driverErr_.str();
    if (!ok && !answer.empty() && answer.back() == '\n') {
        answer.pop_back();
    }
    return ok;
}

void WebGame::ended() {
    ended_ = true;
    emscripten_cancel_main_loop();
    tellPage("ended");
}

} // namespace web
