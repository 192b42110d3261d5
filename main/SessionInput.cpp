#include "main/SessionInput.h"

#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

#include <array>

namespace tessellon {

namespace {

constexpr std::array<const char*, 7> kNames = {"down",       "move",       "up",   "key",
                                               "background", "foreground", "press"};

} // namespace

void SessionInput::deliver(engine::Application& app) const {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    switch (kind) {
    case Kind::Down:
        dispatcher->dispatchTouchBegan(
            touchId, at, mouse ? engine::TouchSource::Mouse : engine::TouchSource::Finger);
        break;
    case Kind::Move:
        dispatcher->dispatchTouchMoved(touchId, at);
        break;
    case Kind::Up:
        dispatcher->dispatchTouchEnded(touchId, at);
        break;
    case Kind::Key:
        dispatcher->dispatchKeyReleased(engine::KeyCode::Back);
        break;
    case Kind::Press:
        dispatcher->dispatchKeyPressed(key);
        break;
    case Kind::Background:
        app.applicationDidEnterBackground();
        break;
    case Kind::Foreground:
        app.applicationWillEnterForeground();
        break;
    }
}

const char* SessionInput::name(Kind kind) {
    return kNames[static_cast<size_t>(kind)];
}

std::optional<SessionInput::Kind> SessionInput::kindNamed(const std::string& word) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (word == kNames[i]) {
            return static_cast<Kind>(i);
        }
    }
    return std::nullopt;
}

} // namespace tessellon
