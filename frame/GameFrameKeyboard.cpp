// The keyboard of a mode scene: the game-over panel's buttons while it is
// up, the pause panel's while it shows, and otherwise the board and the
// scene's own buttons (the pause button, and any other a scene adds).
// Every ring is drawn in what it marks: the panels' rings inside the
// panels, the scene's ring and the board's cell mark at the veil's z-order,
// above the game and below the panels. P pauses and continues, F1 shows
// the mode's rules card, wherever the focus is.
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "frame/BoardKeys.h"
#include "frame/GameFrame.h"
#include "frame/KeyboardLayer.h"
#include "frame/RecordsNotice.h"

namespace {

// Above a panel's own buttons.
constexpr int kPanelRingZ = 10;

} // namespace

std::unique_ptr<BoardKeys> GameFrame::makeBoardKeys() {
    return nullptr;
}

void GameFrame::onEnter() {
    // Added before the scene enters, so it enters with the rest.
    if (!keyboard_) {
        attachKeyboard();
        RecordsNotice::attach(*keyboard_);
    }
    Layer::onEnter();
    showFirstRules();
}

void GameFrame::attachKeyboard() {
    keyboard_ = KeyboardLayer::attach(*this);
    KeyboardLayer::Group gameOver;
    gameOver.targets = [this] { return KeyboardLayer::buttonsUnder(layerGameOver, {}); };
    gameOver.ringParent = [this]() -> engine::Node* { return layerGameOver; };
    gameOver.ringZ = kPanelRingZ;
    gameOver.isOpen = [this] { return layerGameOver != nullptr; };
    gameOver.isSliding = [this] {
        return layerGameOver && layerGameOver->getNumberOfRunningActions() > 0;
    };
    keyboard_->addPanel(std::move(gameOver));

    KeyboardLayer::Group pause;
    pause.targets = [this] { return KeyboardLayer::buttonsUnder(layerPause, {}); };
    pause.ringParent = [this]() -> engine::Node* { return layerPause; };
    pause.ringZ = kPanelRingZ;
    pause.isOpen = [this] { return layerPause && layerPause->isVisible(); };
    pause.isSliding = [this] {
        return layerPause && layerPause->isVisible() && layerPause->getNumberOfRunningActions() > 0;
    };
    keyboard_->addPanel(std::move(pause));

    KeyboardLayer::Group own;
    own.targets = [this] {
        return KeyboardLayer::buttonsUnder(this, {layerPause, layerGameOver, layerDim});
    };
    own.ringParent = [this]() -> engine::Node* { return this; };
    own.ringZ = getFrameRules().dimZ;
    keyboard_->setButtons(std::move(own));

    // P is the pause button's own touch, and the continue button's while
    // the panel shows: each mode's rules for them hold.
    keyboard_->addShortcut({engine::KeyCode::P}, [this] {
        const bool paused = layerPause && layerPause->isVisible() && !layerGameOver;
        std::vector<engine::Node*> panel = KeyboardLayer::buttonsUnder(layerPause, {});
        if (paused && !panel.empty()) {
            keyboard_->tapOn(panel.front());
        } else if (itemPause && itemPause->isVisibleInTree()) {
            keyboard_->tapOn(itemPause);
        }
    });
    keyboard_->addShortcut({engine::KeyCode::F1}, [this] { showRules(); });

    if (std::unique_ptr<BoardKeys> board = makeBoardKeys()) {
        keyboard_->setBoard(std::move(board), this, getFrameRules().dimZ);
    }
}
