// The rules card of a mode scene: before the first game of the mode, from
// the pause panel's help button and from F1, each only with cards on. The
// scene's layer is held while the card shows, so nothing of the game moves,
// counts down or draws a random number until the card has gone.
#include "app/ControlAudio.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "frame/GameFrame.h"
#include "frame/ImageButton.h"
#include "frame/RulesCard.h"

namespace {

// Under the panel's lowest button (home, at 180), in panel coordinates.
constexpr ImageButtonEntry<GameFrame> kHelpButton = {
    "pause/pause_help.png", {250.0f, 60.0f}, &GameFrame::buttonHelp};

} // namespace

void GameFrame::showRules() {
    if (!RulesCard::isTipsOn() || rulesCard_ || !getParent()) {
        return;
    }
    setHeld(true);
    rulesCard_ = RulesCard::show(*getParent(), modeGame, [this] {
        rulesCard_ = nullptr;
        setHeld(false);
    });
}

void GameFrame::buttonHelp() {
    ControlAudio::runSoundButton();
    showRules();
}

void GameFrame::showFirstRules() {
    if (RulesCard::isTipsOn() && !RulesCard::wasShown(modeGame)) {
        RulesCard::setShown(modeGame);
        showRules();
    }
}

void GameFrame::addHelpButton() {
    if (!RulesCard::isTipsOn()) {
        return;
    }
    auto menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    addImageButton(menu.get(), *this, kHelpButton);
    layerPause->addChild(std::move(menu));
}
