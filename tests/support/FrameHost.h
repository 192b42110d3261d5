// A minimal mode scene on the shared frame for tests: it sets up the score
// fields and labels, the veil, a pause button at (698, 1210) in a menu of its
// own, the pause panel and its input (the back key, and a board's touches
// when a test gives handlers), the way a mode scene does.
// Replay builds another FrameHost with the same rules.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "frame/GameFrame.h"
#include "frame/SceneInput.h"

#include <memory>
#include <string>

namespace testsupport {

class FrameHost : public GameFrame {
public:
    explicit FrameHost(const FrameRules& rules) : GameFrame(rules, &FrameHost::createScene) {}

    // The rules the next replayed scene gets.
    static inline const FrameRules* replayRules = &FrameRules::block;

    static std::unique_ptr<engine::Scene> createScene() {
        auto scene = engine::Scene::create();
        auto host = std::make_unique<FrameHost>(*replayRules);
        host->initStart(0, 30);
        scene->addChild(std::move(host));
        return scene;
    }

    // A frame with no board: its cells never disagree.
    std::string findBoardMismatch() const override { return ""; }

    // `board`: the board's touch handlers, registered behind the veil guard;
    // without them the scene takes only the back key.
    void initStart(int mode, int best, const BoardTouchGuard::Handlers* board = nullptr) {
        modeGame = mode;
        scoreMax = best;
        initScoreLabels();
        auto menu = engine::Menu::create();
        auto pause = makePauseButton();
        pause->setPosition(698, 1210);
        itemPause = menu->addChild(std::move(pause));
        addChild(std::move(menu), 3);
        initLayerDim();
        initGamePause();
        if (board) {
            listenBoard(*board);
            return;
        }
        SceneInput::Handlers input;
        input.keyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
        SceneInput::listen(this, std::move(input));
    }
};

} // namespace testsupport
