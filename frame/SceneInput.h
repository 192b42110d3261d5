// The input every scene of the game listens to: released keys (the back key)
// and one single-touch listener that swallows the touches it claims. Both
// are attached to the scene's layer and go with it.
//
//   SceneInput::listen(this, &SceneX::onKeyReleased, &SceneX::onTouchBegan,
//                      &SceneX::onTouchMoved, &SceneX::onTouchEnded);
//
// A scene without moved or ended handlers leaves them out: those events then
// do nothing.
#pragma once

#include "engine/core/EventListener.h"

#include <functional>
#include <type_traits>

namespace engine {
class Node;
} // namespace engine

class SceneInput {
public:
    SceneInput() = delete;

    struct Handlers {
        std::function<void(engine::KeyCode)> keyReleased;
        std::function<bool(engine::Touch*)> touchBegan;
        std::function<void(engine::Touch*)> touchMoved;
        std::function<void(engine::Touch*)> touchEnded;
    };

    static void listen(engine::Node* scene, Handlers handlers);

    // The scene's own operations; they may be inherited (GameFrame's
    // onKeyReleased) and private to the scene that names them.
    template <class Scene>
    static void listen(Scene* scene, std::type_identity_t<void (Scene::*)(engine::KeyCode)> key,
                       std::type_identity_t<bool (Scene::*)(engine::Touch*)> began,
                       std::type_identity_t<void (Scene::*)(engine::Touch*)> moved = nullptr,
                       std::type_identity_t<void (Scene::*)(engine::Touch*)> ended = nullptr) {
        Handlers handlers;
        handlers.keyReleased = [scene, key](engine::KeyCode code) { (scene->*key)(code); };
        handlers.touchBegan = [scene, began](engine::Touch* t) { return (scene->*began)(t); };
        if (moved) {
            handlers.touchMoved = [scene, moved](engine::Touch* t) { (scene->*moved)(t); };
        }
        if (ended) {
            handlers.touchEnded = [scene, ended](engine::Touch* t) { (scene->*ended)(t); };
        }
        listen(static_cast<engine::Node*>(scene), std::move(handlers));
    }
};
