/*
 * Turns one stored input into the engine or application call that a live event would make, and
 * converts its kind to a word and back. Touches and keys go through the director's dispatcher,
 * background and foreground go straight to the application, and an open replaces the scene.
 */
#include "main/SessionInput.h"

#include "app/ControlData.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "frame/SceneRoutes.h"

#include <array>

namespace tessellon {

namespace {

// In the order of Kind, since the casts below use the index as the enumerator: "key" is at 3, as
// Kind::Key is. A new kind needs its word at the same place.
constexpr std::array<const char*, 8> kNames = {"down",       "move",       "up",    "key",
                                               "background", "foreground", "press", "open"};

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
    case Kind::Open:
        // As the menu's play button starts a mode, with no sound: the mode
        // chosen last, then its scene.
        if (SceneRoutes::Factory scene = SceneRoutes::anyMode(mode)) {
            // Stored before the factory runs, because the factory is not told the mode. A mode
            // without a factory stores nothing.
            ControlData::setValueMode(mode);
            engine::Director::getInstance()->replaceScene(scene());
        }
        break;
    }
}

const char* SessionInput::name(Kind kind) {
    return kNames[static_cast<size_t>(kind)];
}

// Exact match only: "Key" or an empty word gives nullopt.
std::optional<SessionInput::Kind> SessionInput::kindNamed(const std::string& word) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (word == kNames[i]) {
            return static_cast<Kind>(i);
        }
    }
    return std::nullopt;
}

} // namespace tessellon
