// The scene of the block-puzzle modes 0 (plain), 1 (bombs) and 2 (against
// the clock). It holds the 10 x 10 board of ObjectItems cells
// (arrItems[column][row], row 0 at the bottom), the tray of three
// ObjectMoves pieces with their shadows, the score display, the veil, the
// lose sequence, the mode rules, the one-time tutorial, the advertising
// clock; the shared GameFrame brings the score fields, the veil, the pause
// and the game-over overlays. Design pixels, origin bottom-left. The layer's
// child list owns every node; fields only refer to them. The class-wide
// values outlive the scene.
//
// A loss is requested at most once: a placement in bomb mode can leave no
// move and set off a bomb in the same release, and only the first reason
// gets its message and its game-over overlay. A piece still held when the
// game is lost is dropped, so no release scores after the end.
//
// The rules decide on `board`, a BlockBoard value; the arrItems cells show
// it. The scene's operations are spread by concern: ScenePlay.cpp (set-up,
// the frame, the driver's dump), ScenePlayTray.cpp (the tray and the drag),
// ScenePlayPlacement.cpp (placement, clearing, scoring, losing),
// ScenePlayVariants.cpp (bombs, the clock, the advertising clock) and
// ScenePlayTutorial.cpp.
//
// Every random choice is GameRandom::draw, in the order the rules draw them:
// each dealt piece takes a shape, then a colour; a new bomb takes a column,
// then a row, again until they meet a block.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/EventListener.h"
#include "frame/ModeScene.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/rules/BlockBoard.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class LayerColor;
class Sprite;
class Touch;
} // namespace engine

class ObjectItems;
class ObjectMoves;

class ScenePlay : public ModeScene<ScenePlay> {
public:
    // Why the game was lost, typeLose.
    static constexpr int loseOutOfMoves = 0;
    static constexpr int loseOutOfTime = 1;
    static constexpr int loseExplosion = 2;

    static bool isTutorial;
    // The finger of the running drag, -1 for none.
    static int idTouch;
    // Set on return to the foreground (onResume); the next frame consumes it
    // and drops a drag that was running.
    static bool isResume;
    // How many shapes can be dealt. 23 from the start, so it is never 0.
    static int numTypeMax;

    // Records that the demonstration was shown ("SP_tutorial").
    static void setIsExample(bool value);

    ScenePlay();
    ~ScenePlay() override;

    void update(float dt) override;
    void onResume() override;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    // Ignored during the tutorial and the lose sequence.
    void onKeyReleased(engine::KeyCode key) override;

    // --- set-up ---
    void initStart();
    void listenInput();
    void initArrayItems();
    void initItemTouch();
    void initScoreInGame();
    void initGameLose();
    void initModeTime();
    void initTutorial();

    // --- the tray ---
    void refreshItemTouch();
    void loadNextItemTouch();
    // Whether `shape` fits with its anchor on board cell `cell`.
    bool isShapeSame(engine::Vec2 cell, int shape) const;
    bool isStopMove(engine::Vec2 cell) const;
    bool isStopMoveAuto(engine::Vec2 cell);
    void loadItemShadow(engine::Vec2 cell, int shape);
    void clearDataShadowEat();

    // --- placement, clearing, scoring, losing ---
    void createWithShape(engine::Vec2 origin);
    void callEatingItems();
    void displayScoreBonus(int points);
    void updateScoreInGame();
    void checkGameOver();
    // True when no visible tray piece fits anywhere; the pieces then blink.
    bool isLoseGame();
    void displayGameLose();

    // --- mode rules, tutorial, advertising ---
    void updateTimeMode(float dt);
    void bonusFontsTime(int seconds, engine::Vec2 point);
    void updateFontsBomb();
    void removeTutorial();
    void updateScheduleAdmod(float dt);

    // Does nothing during the tutorial and the lose sequence.
    void buttonPause() override;
    // The tray and the board from the keyboard (BlockKeys).
    std::unique_ptr<BoardKeys> makeBoardKeys() override;

    // The rules' state: "board" (what each place holds, [column][row]: -1
    // empty, 0..4 a block, 5 a bomb), "boardShown" and "boardNumBomb" (the
    // board's other grids); "arrItemTouch", per slot {"indexShape",
    // "indexColor", "indexLocation", "visible"}; isTutorial, idTouch,
    // indexTouch, isResume, numTypeMax, pointStop, pointDrop, pointShadow
    // (null before the first hover of a drag), pointBonus, numItemCreate,
    // isGameLose, typeLose, numBombTurn, timePlay, timeCount, timeAdmod.
    void dumpRules(nlohmann::json& out) const override;
    std::string findBoardMismatch() const override;
    // Then what shows: "arrItems", 10 columns of 10 cells, [column][row],
    // each {"indexColor", "visible"}; each tray piece's "position" and
    // "scale"; "arrItemShadow", per slot as a tray piece; "bombs", each
    // {"cell", "numBomb", "visible"}.
    void dumpState(nlohmann::json& out) const override;

    // The board the rules decide on; the arrItems cells show it.
    BlockBoard board;
    ObjectItems* arrItems[10][10] = {};

    ObjectMoves* arrItemTouch[3] = {};
    ObjectMoves* arrItemShadow[3] = {};
    int indexTouch = -1;
    engine::Vec2 pointStop;
    engine::Vec2 pointDrop;
    // None at the start of each drag.
    std::optional<engine::Vec2> pointShadow;
    engine::Vec2 pointBonus;
    // How far the running drag holds its piece above the touch: a finger's
    // lift, or a mouse pointer's, which hides nothing under it.
    float liftTouch = ObjectMoves::liftAboveFinger;
    // The running drag has gone further than a click from where it began.
    bool isDragMoved = false;

    int numItemCreate = 0;
    int typeLose = loseOutOfMoves;
    engine::Sprite* spriteLose = nullptr;
    bool isGameLose = false;

    float timePlay = 60.0f;
    float timeCount = 0.0f;
    engine::Label* labelTime = nullptr;
    int numBombTurn = 0;
    float timeAdmod = 0.0f;
    ObjectMoves* itemTutorial = nullptr;
    ObjectMoves* itemTutorialGoal = nullptr;
    engine::Sprite* spriteFinger = nullptr;

private:
    bool isPauseShown() const;
    // Starts the lose sequence for `reason` unless one has already started.
    void requestGameLose(int reason);
    // The tray piece whose bounding box holds `location`, or -1.
    int slotAt(engine::Vec2 location) const;
    void grabPiece(int slot, const engine::Touch* touch);
    void placePiece();
    // Follows how far the drag went; true once it is more than a click.
    bool noteDragTravel(const engine::Touch* touch);
    // Ends a running drag without a placement: the tray pieces go straight
    // back to their slots, shadows and preview skins go.
    void dropDrag();
};
