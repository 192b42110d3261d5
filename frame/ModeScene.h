// The class a mode scene derives from: GameFrame with the scene's two
// factories written once, and replay wired to build the same scene again.
//   class SceneX : public ModeScene<SceneX> {
//       SceneX() : ModeScene(FrameRules::x) {}
//   };
#pragma once

#include "engine/scene/Scene.h"
#include "frame/GameFrame.h"

#include <memory>

template <class Self> class ModeScene : public GameFrame {
public:
    // A scene holding a new Self: what the menu, the registry and replay
    // start.
    static std::unique_ptr<engine::Scene> createScene() {
        return engine::Scene::createWithLayer<Self>();
    }
    // A new Self after its init(); null if initialisation failed.
    static std::unique_ptr<Self> create() { return engine::Scene::createLayer<Self>(); }

protected:
    explicit ModeScene(const FrameRules& rules) : GameFrame(rules, &ModeScene::createScene) {}
};
