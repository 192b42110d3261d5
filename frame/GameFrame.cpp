/*
 * Runs what surrounds a mode's board: the score counter, the pause and game-over overlays and the
 * way out to another scene. Points go into the score at once, while updateFontsScore rolls the
 * shown number after it. The overlays' state is mostly the visibility of their layers, which the
 * button and key handlers, isVeilUp and getPauseState read back. Replay and home both leave
 * through leaveFor, which stores the best before the next scene is built. Scores must be loaded
 * before their labels are made, and the veil and pause panel must exist before any pause or
 * game-over step.
 */
#include "frame/GameFrame.h"

#include "app/ControlAudio.h"
#include "app/ControlData.h"
#include "app/DesignFrame.h"
#include "app/ScoreHistory.h"
#include "app/TradeHelper.h"
#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/FloatingLabel.h"
#include "frame/GameOverPanel.h"
#include "frame/GameRandom.h"
#include "frame/ImageButton.h"
#include "frame/PausePanel.h"
#include "frame/RulesCard.h"
#include "frame/SceneInput.h"
#include "frame/SceneRoutes.h"
#include "frame/ScoreText.h"
#include "frame/StoreLinks.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr const char* kMusicOn = "pause/pause_music_on.png";
constexpr const char* kMusicOff = "pause/pause_music_off.png";
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr int kLabelZ = 3;
constexpr int kButtonsZ = 3;
constexpr uint8_t kDimOpacity = 160;
// Tags of the panel's two moves, so the dump can tell opening from closing.
constexpr int kTagOpening = 1;
constexpr int kTagClosing = 2;

// There is no default case, so a compiler can warn when a new state has no name here; Playing
// breaks out to the final return.
const char* pauseStateName(GameFrame::PauseState state) {
    switch (state) {
    case GameFrame::PauseState::Opening:
        return "opening";
    case GameFrame::PauseState::Paused:
        return "paused";
    case GameFrame::PauseState::Closing:
        return "closing";
    case GameFrame::PauseState::GameOver:
        return "gameover";
    case GameFrame::PauseState::Playing:
        break;
    }
    return "playing";
}

// A layer that does not exist yet is dumped as JSON null, so callers may pass the pointer
// unchecked.
nlohmann::json layerState(const engine::Node* node) {
    if (!node) {
        return nullptr;
    }
    engine::Vec2 at = node->getPosition();
    // The JSON library turns a list of pairs that begin with strings into an object and the two
    // floats into an array: {"visible": true, "position": [0, 0]}.
    return {{"visible", node->isVisible()}, {"position", {at.x, at.y}}};
}

} // namespace

GameFrame::GameFrame(const FrameRules& rules, SceneFactory createSame)
    : rules_(rules), createSame_(createSame) {}

// The leading :: reaches the free function; without it this method would call itself without end.
std::string GameFrame::getStringSixPoint(int n) {
    return ::getStringSixPoint(n);
}

// --- score display ---

void GameFrame::initScores() {
    modeGame = ControlData::getValueMode();
    scoreMax = ControlData::getValueScoreMax(modeGame);
    score = 0;
    scoreShow = 0;
}

void GameFrame::initScoreLabels() {
    initLabelScoreMax();
    initLabelScore();
}

void GameFrame::initLabelScoreMax() {
    const ScoreStyle& style = rules_.score;
    labelScoreMax = addText(formatScore(style.bestFormat, scoreMax), style.bestFontSize,
                            style.bestPosition, kLabelZ);
    labelScoreMax->setAnchorPoint(style.bestAnchor);
    labelScoreMax->setColor(kYellow);
}

// A style's fixed start text stays until the counter first changes, because updateFontsScore
// rewrites the label only then.
void GameFrame::initLabelScore() {
    const ScoreStyle& style = rules_.score;
    const std::string text =
        style.shownStart ? style.shownStart : formatScore(style.shownFormat, scoreShow);
    labelScore = addText(text, style.shownFontSize, style.shownPosition, kLabelZ);
    labelScore->setAnchorPoint(style.shownAnchor);
}

// The frame's child list owns the label; the returned pointer is for changing it while it remains
// a child.
engine::Label* GameFrame::addText(const std::string& text, float size, engine::Vec2 at, int z) {
    auto label = engine::Label::createWithTTF(text, rules_.score.font, size);
    label->setPosition(at);
    return addChild(std::move(label), z);
}

void GameFrame::updateFontsScore(float /*dt*/) {
    const ScoreStyle& style = rules_.score;
    // Never counts down, and never shows more than the score: the small step
    // stops at it.
    int shown = scoreShow;
    // The big step is taken only while the gap exceeds 1000, so with the presets' steps of at most
    // 50 it cannot overshoot. With steps 50 and 5 and a score of 1203, the counter goes 0, 50 and
    // so on to 250, then by fives to 1200, and the last step is cut to 1203.
    if (score > scoreShow + 1000) {
        shown += style.bigStep;
    } else if (score > scoreShow) {
        shown = std::min(scoreShow + style.smallStep, score);
    }
    if (shown != scoreShow) {
        scoreShow = shown;
        if (labelScore) {
            labelScore->setString(formatScore(style.shownFormat, scoreShow));
        }
    }
    // The best follows the real score, not the rolling counter, so its label can run ahead of the
    // shown score.
    raiseBestToScore();
}

// Changes only the value in memory and its label; storeBestScore and displayGameOver do the
// writing to ControlData.
void GameFrame::raiseBestToScore() {
    if (score > scoreMax) {
        scoreMax = score;
        if (labelScoreMax) {
            labelScoreMax->setString(formatScore(rules_.score.bestFormat, scoreMax));
        }
    }
}

// The full points count at once, so a game that ends while the counter is still rolling loses none
// of them.
void GameFrame::createItemsScore(int /*kind*/, int points, engine::Vec2 at) {
    score += points;
    FloatingLabel::show(*this, FloatingLabel::plus(points), at, rules_.score.floating);
}

// --- pause overlay ---

void GameFrame::initLayerDim() {
    auto dim = engine::LayerColor::create({0, 0, 0, kDimOpacity}, designframe::kWidth,
                                          designframe::kHeight);
    dim->setPosition(0.0f, 0.0f);
    dim->setVisible(false);
    // What a scene puts inside the veil (a tutorial's demonstration) is drawn
    // at its own opacity, above the veil.
    dim->setCascadeOpacityEnabled(false);
    layerDim = addChild(std::move(dim), rules_.dimZ);
}

std::unique_ptr<engine::MenuItemSprite> GameFrame::makePauseButton() {
    auto pause = makeImageButton("newimg/button_pause.png", [this] { buttonPause(); });
    if (rules_.look.pauseScale != 1.0f) {
        pause->setScale(rules_.look.pauseScale);
    }
    pause->setPosition(rules_.look.pauseAt);
    return pause;
}

engine::Menu* GameFrame::initPauseMenu() {
    auto menu = engine::Menu::create();
    // With the menu at the origin, the look's pauseAt is the button's place in the frame itself.
    menu->setPosition(0.0f, 0.0f);
    itemPause = menu->addChild(makePauseButton());
    return addChild(std::move(menu), kButtonsZ);
}

// The backdrop and the board's pictures share z-order 0, so the backdrop must be added first to
// lie beneath them.
void GameFrame::initBackdrop() {
    auto backdrop = engine::Sprite::create("pop/bg_game.jpg");
    backdrop->setPosition(designframe::kWidth / 2.0f, designframe::kHeight / 2.0f);
    if (rules_.look.greyBackdrop) {
        backdrop->setColor({166, 166, 166});
    }
    addChild(std::move(backdrop), 0);
    for (const BoardPicture& picture : rules_.look.board) {
        if (picture.file) {
            auto sprite = engine::Sprite::create(picture.file);
            sprite->setPosition(picture.at);
            addChild(std::move(sprite), 0);
        }
    }
}

void GameFrame::initGamePause() {
    PausePanel::build(*this);
    addHelpButton();
}

void GameFrame::displayGamePause() {
    // This comes before the visibility check, so even a call that opens nothing may store; repeats
    // are harmless, since only a better score is written.
    if (rules_.storeBestOnPause) {
        storeBestScore();
    }
    if (layerDim->isVisible() || layerPause->isVisible()) {
        return;
    }
    layerDim->setVisible(true);
    layerPause->setVisible(true);
    // The panel is already visible here, so isVeilUp turns new touches away from the board; this
    // call deals with the fingers that were already down on it.
    cancelBoardTouches();
    // A second close (continue pressed again while closing) may still be
    // moving the hidden panel; left running, its end would hide this panel.
    layerPause->stopAllActions();
    layerPause->setPosition(PausePanel::kRestX, 0.0f);
    auto open = engine::MoveTo::create(PausePanel::kSlideSeconds, {PausePanel::kOpenX, 0.0f});
    open->setTag(kTagOpening);
    layerPause->runAction(std::move(open));
}

// The veil and panel stay visible until the slide ends. Meanwhile the board remains closed to
// touches, and displayGamePause returns without opening anything.
void GameFrame::hiddenPause() {
    if (!layerPause->isVisible()) {
        return;
    }
    // A close during the opening runs alongside it and, started later, wins.
    auto close = engine::Sequence::create(
        engine::MoveTo::create(PausePanel::kSlideSeconds, {PausePanel::kRestX, 0.0f}),
        engine::CallFunc::create([this] {
            layerDim->setVisible(false);
            layerPause->setVisible(false);
        }));
    close->setTag(kTagClosing);
    layerPause->runAction(std::move(close));
}

void GameFrame::loadAudio() {
    spriteMusic->setTexture(ControlAudio::isMusic ? kMusicOn : kMusicOff);
}

// A panel still sliding shut counts as visible, so under the toggle rule a press then starts
// another close, not an opening. The silent rule needs no check of its own: displayGamePause
// refuses while the veil is up.
void GameFrame::buttonPause() {
    switch (rules_.pauseButton) {
    case PauseButtonRule::ToggleWithClick:
        ControlAudio::runSoundButton();
        if (layerPause->isVisible()) {
            hiddenPause();
        } else {
            displayGamePause();
        }
        break;
    case PauseButtonRule::OpenWithClick:
        if (!layerDim->isVisible()) {
            ControlAudio::runSoundButton();
            displayGamePause();
        }
        break;
    case PauseButtonRule::OpenSilently:
        displayGamePause();
        break;
    }
}

// The key itself is not examined: any key the listener passes on is treated as the back key.
void GameFrame::onKeyReleased(engine::KeyCode /*key*/) {
    // Over the game-over panel the back key does nothing in any mode.
    if (layerGameOver) {
        return;
    }
    switch (rules_.backKey) {
    case BackKeyRule::CloseSilentlyOrOpenWithClick:
        if (layerPause->isVisible()) {
            hiddenPause();
        } else {
            ControlAudio::runSoundButton();
            displayGamePause();
        }
        break;
    case BackKeyRule::ToggleSilently:
        if (!layerDim->isVisible()) {
            displayGamePause();
        } else if (layerPause->isVisible()) {
            hiddenPause();
        }
        break;
    case BackKeyRule::Ignore:
        break;
    }
}

void GameFrame::buttonContinue() {
    ControlAudio::runSoundButton();
    hiddenPause();
}

// With the pause panel already hidden, hiddenPause returns at once and only the departure remains.
void GameFrame::buttonReload() {
    ControlAudio::runSoundButton();
    hiddenPause();
    leaveFor(createSame_);
}

void GameFrame::buttonMenu() {
    ControlAudio::runSoundButton();
    leaveFor(SceneRoutes::home());
}

void GameFrame::buttonAudioMusic() {
    // The flag flips first, because the branch below and the picture chosen by loadAudio both
    // depend on the new value.
    ControlAudio::isMusic = !ControlAudio::isMusic;
    ControlAudio::runSoundButton();
    if (ControlAudio::isMusic) {
        ControlAudio::runMusicMenu();
    } else {
        // Also cuts the click just started.
        ControlAudio::stopBackGround();
    }
    loadAudio();
}

void GameFrame::buttonRanking() {
    ControlAudio::runSoundButton();
    TradeHelper::showLeaderboards();
}

void GameFrame::buttonDownload() {
    ControlAudio::runSoundButton();
    StoreLinks::openDeveloperPage();
}

void GameFrame::buttonRate() {
    ControlAudio::runSoundButton();
    StoreLinks::openStorePage();
}

// --- game-over overlay ---

void GameFrame::displayGameOver() {
    maybeShowInterstitial();
    // Whatever a scene had put inside the veil would otherwise stay on show during the game-over
    // panel.
    layerDim->removeAllChildrenWithCleanup(true);
    layerDim->setVisible(true);
    putAwayPause();
    engine::LayerColor* panel = GameOverPanel::create(*this);
    cancelBoardTouches();
    raiseBestToScore();
    TradeHelper::submitScore(modeGame, scoreMax);
    // The stored best must be read before it is overwritten, as the comparison also picks the
    // sound. With 900 stored and a score of 1200, scoreMax is already 1200: the new-score sound
    // plays and 1200 is stored. An equal score counts as no new best.
    if (scoreMax > ControlData::getValueScoreMax(modeGame)) {
        ControlAudio::runSoundNewScore();
        ControlData::setValueScoreMax(modeGame, scoreMax);
    } else {
        ControlAudio::runSoundLose();
    }
    ScoreHistory::recordGame(modeGame, score);
    // Filled last, when the best is final and stored and this game is in the history.
    GameOverPanel::fill(*this);
    panel->runAction(engine::MoveTo::create(GameOverPanel::kSlideSeconds, {0.0f, 0.0f}));
}

// --- shared steps ---

void GameFrame::putAwayPause() {
    // A game can end with the panel open (the block puzzle's lose message
    // runs on under it; the colour field fills up while paused). The panel
    // goes at once, and a close still under way must not hide the veil at
    // its end: over the game-over panel only its three buttons act.
    layerPause->stopAllActions();
    layerPause->setPosition(PausePanel::kRestX, 0.0f);
    layerPause->setVisible(false);
}

// True only when a value was written. A second call with the same score finds the stored best
// equal and returns false.
bool GameFrame::storeBestScore() {
    raiseBestToScore();
    if (scoreMax <= ControlData::getValueScoreMax(modeGame)) {
        return false;
    }
    ControlData::setValueScoreMax(modeGame, scoreMax);
    return true;
}

void GameFrame::leaveFor(SceneFactory next) {
    closePanelsToPresses();
    // The jewel mode stored its best when the panel opened and stands still
    // under it: there this finds nothing better to store.
    storeBestScore();
    maybeShowInterstitial();
    // The next scene is built only now, after the store, so a best score it reads while being set
    // up is the new one.
    replaceSceneBy(next());
}

void GameFrame::closePanelsToPresses() {
    // The new scene comes at the next frame: a second finger lifting on a
    // button before then would click, draw for an advert and build a scene
    // again. Keys press buttons with a touch too.
    for (engine::Node* panel :
         {static_cast<engine::Node*>(layerPause), static_cast<engine::Node*>(layerGameOver)}) {
        // The game-over layer is null as long as the game has not ended.
        if (!panel) {
            continue;
        }
        for (const auto& child : panel->getChildren()) {
            // Only menus that are direct children of a panel are disabled; one nested deeper would
            // still take presses.
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) {
                menu->setEnabled(false);
            }
        }
    }
}

// After leaveFor this writes again only if the score has risen in between.
void GameFrame::onLeaving() {
    storeBestScore();
}

// Each call takes one draw, whether or not an advert follows.
void GameFrame::maybeShowInterstitial() {
    if (GameRandom::draw(2) == 0) {
        TradeHelper::showIntertitial();
    }
}

void GameFrame::replaceSceneBy(std::unique_ptr<engine::Scene> scene) {
    engine::Director::getInstance()->replaceScene(std::move(scene));
}

// Asks about the panels, not layerDim, so a veil shown without a panel leaves the board open. The
// null check allows the question before the pause panel is built.
bool GameFrame::isVeilUp() const {
    return layerGameOver || (layerPause && layerPause->isVisible());
}

void GameFrame::listenBoard(BoardTouchGuard::Handlers board) {
    // The frame keeps the guard because the listener's handlers work through it. Call this once: a
    // second call would destroy the guard the first listener still uses.
    boardGuard_ =
        std::make_unique<BoardTouchGuard>([this] { return isVeilUp(); }, std::move(board));
    SceneInput::listen(this,
                       boardGuard_->wrap([this](engine::KeyCode key) { onKeyReleased(key); }));
}

void GameFrame::cancelBoardTouches() {
    // A scene that never called listenBoard has no guard, and the overlays still work there.
    if (boardGuard_) {
        boardGuard_->cancelAll();
    }
}

GameFrame::PauseState GameFrame::getPauseState() const {
    if (layerGameOver) {
        return PauseState::GameOver;
    }
    if (!layerPause || !layerPause->isVisible()) {
        return PauseState::Playing;
    }
    // Closing is tested before opening because a close begun during the opening leaves both moves
    // running, and the close decides where the panel ends.
    if (layerPause->getActionByTag(kTagClosing)) {
        return PauseState::Closing;
    }
    if (layerPause->getActionByTag(kTagOpening)) {
        return PauseState::Opening;
    }
    return PauseState::Paused;
}

// The short dump: game values and pause state, without labels or layers. dumpState starts from it
// and adds the display.
void GameFrame::dumpRules(nlohmann::json& out) const {
    out["modeGame"] = modeGame;
    out["score"] = score;
    out["scoreMax"] = scoreMax;
    out["pauseState"] = pauseStateName(getPauseState());
}

void GameFrame::dumpState(nlohmann::json& out) const {
    dumpRules(out);
    out["mismatch"] = findBoardMismatch();
    out["scoreShow"] = scoreShow;
    out["labelScore"] = labelScore ? nlohmann::json(labelScore->getString()) : nullptr;
    out["labelScoreMax"] = labelScoreMax ? nlohmann::json(labelScoreMax->getString()) : nullptr;
    out["isMusic"] = ControlAudio::isMusic;
    out["layerDim"] = layerState(layerDim);
    out["layerPause"] = layerState(layerPause);
    out["spriteMusic"] = spriteMusic ? nlohmann::json(spriteMusic->getFileName()) : nullptr;
    out["layerGameOver"] = layerState(layerGameOver);
    // Only while one shows, so that a run without cards dumps (and digests)
    // exactly what it always did.
    if (rulesCard_) {
        out["rulesCard"] = rulesCard_->getMode();
    }
    // Where the pause button stands on the screen, for a driver script to press.
    if (itemPause && itemPause->getParent()) {
        // The button's position is relative to its menu, so the menu converts it; a button without
        // a parent is dumped as null.
        engine::Vec2 at = itemPause->getParent()->convertToWorldSpace(itemPause->getPosition());
        out["itemPause"] = {{"visible", itemPause->isVisible()}, {"position", {at.x, at.y}}};
    } else {
        out["itemPause"] = nullptr;
    }
}
