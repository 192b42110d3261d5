// The scene of the block-puzzle modes 0, 1 and 2: the backdrop, the 10 x 10
// board of ObjectItems cells (arrItems[column][row], row 0 at the bottom),
// the pause button and the per-frame update. Design pixels, origin
// bottom-left. The layer's child list owns every node; fields only refer to
// them. The class-wide values outlive the scene.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace engine {
class Touch;
} // namespace engine

class ObjectItems;

class ScenePlay : public engine::Layer {
public:
    static bool isTutorial;
    // The finger of the running drag, -1 for none.
    static int idTouch;
    // Set by the application on return to the foreground; the next frame
    // consumes it and drops a drag that was running.
    static bool isResume;
    // How many shapes can be dealt. 23 from the start, so it is never 0.
    static int numTypeMax;

    static std::unique_ptr<engine::Scene> createScene();
    // Null if initialisation failed.
    static std::unique_ptr<ScenePlay> create();

    ScenePlay();
    ~ScenePlay() override;

    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onKeyReleased(engine::KeyCode key);

    void initStart();
    void initArrayItems();
    void initButtonInGame();
    void buttonPause();

    // "arrItems" is 10 columns of 10 cells, [column][row], each
    // {"indexColor", "visible"}.
    void dumpState(nlohmann::json& out) const override;

    int modeGame = 0;
    ObjectItems* arrItems[10][10] = {};
    engine::Vec2 pointDrop;
    float timeAdmod = 0.0f;
    int numBombTurn = 0;
};
