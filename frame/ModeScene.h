// The class a mode scene derives from: GameFrame with the scene's two
// factories and its init() written once, and replay wired to build the same
// scene again. init() calls the scene's initStart() (its set-up, in the
// order its draws need), starts its per-frame update() and then calls its
// listenInput() (listenBoard, or SceneInput for a scene that guards its
// input itself).
//   class SceneX : public ModeScene<SceneX> {
//   public:
//       SceneX() : ModeScene(FrameRules::x) {}
//       void initStart();
//       void listenInput();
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

    bool init() override {
        if (!GameFrame::init()) {
            return false;
        }
        Self& self = static_cast<Self&>(*this);
        self.initStart();
        scheduleUpdate();
        self.listenInput();
        return true;
    }

protected:
    explicit ModeScene(const FrameRules& rules) : GameFrame(rules, &ModeScene::createScene) {}
};
