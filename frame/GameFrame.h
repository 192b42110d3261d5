// The base layer of every mode scene: the fields and operations all five mode
// scenes share (score display, pause overlay, game-over overlay), written once
// and tuned per scene by a FrameRules preset.
//
// How a mode scene plugs in (ModeScene.h writes its factories and init()
// once):
//   class SceneX : public ModeScene<SceneX> {
//       SceneX() : ModeScene(FrameRules::x) {}
//   };
// In its set-up (initStart) the scene calls the frame's set-up steps, each
// from the preset, in the order its draws need (what it draws at random
// while it builds depends on that order):
//   - initScores(): modeGame, scoreMax (the stored best of modeGame), score
//     and scoreShow (0);
//   - initBackdrop(): its backdrop and board pictures;
//   - initScoreLabels(), or its two halves initLabelScoreMax() and
//     initLabelScore(): labelScoreMax and labelScore; addText() for any
//     other text, in the preset's font;
//   - initPauseMenu(): the menu of its buttons with the pause button
//     (makePauseButton(), at the preset's place and scale) in itemPause;
//   - calls initLayerDim(), then initGamePause(), in its own order of set-up.
// Then, in listenInput(), it registers its input with listenBoard (its touch
// handlers behind the veil guard, and onKeyReleased); the block puzzle,
// which guards its drag itself, uses SceneInput::listen.
// Per frame it calls updateFontsScore(dt) (if the shared counter is its
// counter) and points with createItemsScore(); when the game ends it stops its
// play and calls displayGameOver() once. A scene with extra guards (the
// block-puzzle tutorial, its lose sequence) overrides buttonPause() or
// onKeyReleased() and calls the GameFrame version when the guard lets it
// through.
//
// Every scene fills the same dump contract: dumpRules() writes the state its
// rules decide on (its board value as "board", with the mode's other grids
// beside it, "status" by name, its timers and counters), dumpState() what
// only shows (cells, labels, panels) after calling GameFrame::dumpState(),
// and findBoardMismatch() checks that the cells show the board, dumped as
// "mismatch". A replay's digest covers dumpRules() alone, so a field added
// to dumpState() leaves every kept replay valid.
//
// With cards on (RulesCard), the mode's rules card shows when the scene goes
// on stage before the mode's first game, and from the pause panel's help
// button and F1; the scene is held still beneath it.
//
// The keyboard (KeyboardLayer) comes in when the scene goes on stage: the
// pause and game-over panels' buttons, the scene's own buttons, and the
// board's keys a scene gives with makeBoardKeys() (none: the scene's
// buttons only). GameFrameKeyboard.cpp wires it.
//
// Replay builds a fresh scene with the factory given to the constructor;
// home builds a new main menu (SceneRoutes::home). Both store a new best and
// replace the running scene, and the first of them to be pressed closes both
// panels to every further press. The menu starts a mode scene once it is in ModeRegistry's table.
#pragma once

#include "engine/core/EventListener.h"
#include "engine/scene/Layer.h"
#include "frame/BoardTouchGuard.h"
#include "frame/FrameRules.h"

#include <memory>
#include <string>

namespace engine {
class Label;
class LayerColor;
class Menu;
class MenuItemSprite;
class Scene;
class Sprite;
} // namespace engine

class BoardKeys;
class KeyboardLayer;
class RulesCard;

class GameFrame : public engine::Layer {
public:
    using SceneFactory = std::unique_ptr<engine::Scene> (*)();

    // The pause overlay's states, as the driver's dump names them.
    enum class PauseState { Playing, Opening, Paused, Closing, GameOver };

    // --- score display ---
    static std::string getStringSixPoint(int n);
    // modeGame from the store's mode in play, scoreMax its stored best,
    // score and scoreShow 0.
    void initScores();
    // Builds labelScoreMax, then labelScore ("000000"), at z-order 3 from
    // the preset's layout. A scene that builds other nodes between the two
    // calls the two halves itself.
    void initScoreLabels();
    void initLabelScoreMax();
    void initLabelScore();
    // A label of `text` in the preset's font, at `at` and z-order `z` on
    // the scene (centred; the caller may anchor it otherwise).
    engine::Label* addText(const std::string& text, float size, engine::Vec2 at, int z);
    // The rolling counter: moves scoreShow towards score, never past it, and
    // raises scoreMax to score. `dt` is not used.
    void updateFontsScore(float dt);
    // Adds `points` to score and floats "+points" at `at`. `kind` is not used.
    void createItemsScore(int kind, int points, engine::Vec2 at);

    // --- pause overlay ---
    // The veil: black, 768 x 1280, opacity 160, at the preset's z-order, hidden.
    void initLayerDim();
    // The pause button: "newimg/button_pause.png" calling buttonPause(), at
    // the preset's place and scale; the caller adds it to its menu.
    std::unique_ptr<engine::MenuItemSprite> makePauseButton();
    // The scene's buttons: a menu at the origin, z-order 3, holding the
    // pause button (kept in itemPause). A scene adds its other buttons to it.
    engine::Menu* initPauseMenu();
    // The preset's backdrop and board pictures, at z-order 0: the scene's
    // first nodes.
    void initBackdrop();
    void initGamePause();
    void displayGamePause();
    void hiddenPause();
    void loadAudio();
    virtual void buttonPause();
    void buttonContinue();
    void buttonReload();
    void buttonAudioMusic();
    void buttonRanking();
    void buttonDownload();
    void buttonRate();
    void buttonMenu();
    // The back key by the preset's rule.
    virtual void onKeyReleased(engine::KeyCode key);

    // Going to the background or ending: the live best is stored if it
    // beats the stored one. The game goes on as it was.
    void onLeaving() override;

    // --- game-over overlay ---
    // Once, when the game has ended; a pause panel still showing goes at once.
    void displayGameOver();
    // A line the game-over panel adds under the final score; none by default.
    virtual std::string gameOverNote() const { return {}; }

    // --- rules card (GameFrameRules.cpp) ---
    // Shows the mode's rules card over the game, which waits beneath it until
    // the card goes; nothing while one shows or with cards off (RulesCard).
    void showRules();
    // The pause panel's help button: a click, then the card.
    void buttonHelp();
    RulesCard* getRulesCard() const { return rulesCard_; }

    // --- board input ---
    // Whether the veil is up: the pause panel shows (also while it slides)
    // or the game is over. No touch may change the board then.
    bool isVeilUp() const;
    // Registers the scene's input: the back key (onKeyReleased) and the
    // board's touch handlers behind the veil guard (BoardTouchGuard). Every
    // mode scene but the block puzzle's takes its touches this way.
    void listenBoard(BoardTouchGuard::Handlers board);

    // --- keyboard ---
    void onEnter() override;
    // What the board does with the keys; null for no board keys.
    virtual std::unique_ptr<BoardKeys> makeBoardKeys();
    KeyboardLayer* getKeyboard() const { return keyboard_; }

    PauseState getPauseState() const;
    const FrameRules& getFrameRules() const { return rules_; }

    // The rules' state: modeGame, score, scoreMax and pauseState, then the
    // mode's own (a scene's override calls this one first).
    virtual void dumpRules(nlohmann::json& out) const;
    // "" while every cell shows the board value (visible exactly while its
    // place is occupied, with its colour), else the first cell that differs.
    virtual std::string findBoardMismatch() const = 0;
    // dumpRules(), mismatch, then scoreShow, isMusic, and the overlays:
    // layerDim, layerPause, spriteMusic, layerGameOver, and the pause button
    // itemPause (its place on the screen); while a rules card shows, rulesCard
    // (its mode).
    void dumpState(nlohmann::json& out) const override;

    // Shared fields, under the names every mode scene uses. The scene's child
    // list owns the nodes.
    int modeGame = 0;
    int score = 0;
    int scoreShow = 0;
    int scoreMax = 0;
    engine::Label* labelScore = nullptr;
    engine::Label* labelScoreMax = nullptr;
    engine::LayerColor* layerDim = nullptr;
    engine::LayerColor* layerPause = nullptr;
    engine::Sprite* spriteMusic = nullptr;
    engine::MenuItemSprite* itemPause = nullptr;
    engine::LayerColor* layerGameOver = nullptr;

protected:
    GameFrame(const FrameRules& rules, SceneFactory createSame);

private:
    // Best scores stored, submitted or shown are taken from the live score:
    // points won since the last frame's roll count too.
    void raiseBestToScore();
    void cancelBoardTouches();
    // Hides the pause panel at once, stopping its moves, for the game-over
    // panel.
    void putAwayPause();
    // Stores scoreMax under modeGame if it beats the stored best.
    bool storeBestScore();
    static void maybeShowInterstitial();
    // Replay's and home's shared way out: no panel takes another press,
    // the best is stored if it beats the stored one, an advert may show,
    // and `next` replaces the scene.
    void leaveFor(SceneFactory next);
    void closePanelsToPresses();
    void replaceSceneBy(std::unique_ptr<engine::Scene> scene);

    void attachKeyboard();
    // With cards on: the help button on the pause panel.
    void addHelpButton();
    // With cards on: the card before the first game of the mode.
    void showFirstRules();

    const FrameRules& rules_;
    SceneFactory createSame_;
    KeyboardLayer* keyboard_ = nullptr;
    // The scene owns the card; it clears this as it goes.
    RulesCard* rulesCard_ = nullptr;
    std::unique_ptr<BoardTouchGuard> boardGuard_;
};
