// The scene of the pop mode (mode 3): a 10 x 10 board of ObjectItemPop cells
// (arrItems[column][row], row 0 at the bottom) dealt level after level; a
// tap pops the orthogonal same-coloured group under it one cell at a time,
// the cells above fall, empty columns close toward the middle, and a level
// ends when no group of two is left, with a bonus for the cells that are
// not. The shared GameFrame brings the score fields, the veil, the pause and
// the game-over overlays. Design pixels, origin bottom-left; board points
// carry whole numbers in floats, and lookups truncate them.
//
// The rules decide on `board`, a colour grid (kEmpty for an empty place);
// the cells only show it, and every change of the board changes both at
// once. The depth tags of a popping group live in `groupDepth` and are
// mirrored on the cells' node tags. The undo copy holds what an undo
// restores, the board and the score, and nothing of the display.
//
// The state machine (`status`) does its work in the per-frame update while
// no wait runs and the veil is down; taps drive it in SelectItems, the level
// notices' actions in ShowTarget. Timers gather the fixed frame time in
// floats against float thresholds.
//
// Every random choice is lrand48() % n through GameRandom, in this order:
// a dealt cell's colour, one a frame; a firework's x, then its y, then its
// picture; the game-over overlay's and the buttons' advertisement draws.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ModeScene.h"
#include "modes/common/Grid.h"
#include "modes/common/SameColourGroup.h"
#include "modes/kit/CellBoard.h"
#include "modes/pop/ObjectItemPop.h"

#include <memory>
#include <optional>

namespace engine {
class Label;
class LayerColor;
class MenuItemSprite;
class Touch;
} // namespace engine

class ScenePop : public ModeScene<ScenePop> {
public:
    enum PopStatus {
        Begin = 0,
        ShowTarget = 1,
        SelectItems = 2,
        Destroy = 3,
        MoveDown = 4,
        MoveCenter = 5,
        Bonus = 6,
        Gameover = 7,
    };
    static const char* statusName(int status);

    // What an undo restores: the colours (kEmpty for an empty place) and
    // the score before the last tap on a cell.
    struct GameBefore {
        ColourGrid arrTypeBefore;
        int scoreBefore = 0;
    };

    // Right, left, up, down: the order of every neighbour search.
    static constexpr const BoardPoint (&arrP_Neighbor)[4] = kGroupNeighbours;

    ScenePop();
    ~ScenePop() override;

    // The arrows move a cursor over the cells, Enter or Space pops the group
    // under it, U or Ctrl+Z undoes.
    std::unique_ptr<BoardKeys> makeBoardKeys() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch);

    // --- geometry ---
    // Centre of cell p; row 11 is where dealt cells start, above the board.
    static engine::Vec2 convertToPointGame(engine::Vec2 p);
    // The cell under screen point q, truncating toward zero: up to 74
    // pixels below or left of the board still read as row or column 0.
    static engine::Vec2 referenceToMatrixPoint(engine::Vec2 q);
    static bool isInMatrix(engine::Vec2 p);
    // Another reading of a screen point that the rules do not use: values
    // strictly between -2 and 0 become -2 before truncation.
    static engine::Vec2 convertToMatrixGame(engine::Vec2 q);

    // --- the board ---
    void initStart();
    void listenInput();
    void sendStatusBegin();
    void updateStatusBegin(float dt);
    void sendStatusSelectItems();
    bool isActive(engine::Vec2 p) const;
    bool isNeighborColor(engine::Vec2 p, int c) const;
    // Tags the group of p's colour that holds p with its walk depths.
    void callTickerItemsSelect(engine::Vec2 p);

    // --- the turn ---
    void sendProgramWait(float t);
    void updateProgramWait(float dt);
    void sendStatusDestroy(engine::Vec2 p, int c);
    void updateStatusDestroy(float dt);
    void sendStatusMoveDown();
    void effectCombo(int a);
    void updateStatusMoveDown(float dt);
    void sendStatusMoveCenter();
    void moveItemCenter();
    bool isCellVisible(int x) const;
    void swapTowCell(int from, int to);
    void updateStatusMoveCenter(float dt);
    bool isCheckCanEat() const;
    void saveGameBefore();
    void loadGameBefore();
    // Only in SelectItems with the veil down: a click, then the undo if
    // one is available.
    void buttonUndo();

    // --- levels, bonus, fireworks ---
    static int returnScoreTarget(int level);
    void sendStatusShowTarget();
    // Kind 1: the level number; any other: the target.
    void showToastGame(int kind);
    void sendStatusBonus();
    void updateStatusBonus(float dt);
    void sendStatusGameover();
    // The game ends only with the level's target missed; the game-over
    // panel says so, with the score and the target.
    std::string gameOverNote() const override;
    void updateStatusGameover(float dt);
    void callEffectFireWork(int n);
    void updateScheduleParFireWork(float dt);
    void createParFireWork(engine::Vec2 position);

    // The rules' state: "status" (its name), level, scoreTarget, numColor,
    // "board" (the colours the rules see, [column][row], -1 empty),
    // "groupDepth" (a popping group's depth tags, -1 outside it),
    // "gameBefore" (null, or {"arrTypeBefore", "scoreBefore"}), and the
    // timers and counters of the turn, the bonus and the fireworks.
    void dumpRules(nlohmann::json& out) const override;
    std::string findBoardMismatch() const override;
    // Then what shows: "arrItems" (10 columns of 10 cells, each
    // {"indexColor", "visible", "tag"}), "itemUndo" ({"tag", "color"}), the
    // labels' texts and "layerToast" ({"visible", "scale", "notice"}).
    void dumpState(nlohmann::json& out) const override;

    int status = Begin;
    int level = 0;
    engine::Label* labelLevel = nullptr;
    int scoreTarget = 0;
    engine::Label* labelTarget = nullptr;
    int numColor = 5;
    CellBoard<ObjectItemPop> arrItems{boards::pop};
    ColourGrid board{boards::pop.columns, boards::pop.rows, kEmpty};
    Grid<int> groupDepth{boards::pop.columns, boards::pop.rows, kNoDepth};
    engine::MenuItemSprite* itemUndo = nullptr;
    std::optional<GameBefore> gameBefore;
    engine::LayerColor* layerToast = nullptr;
    engine::Vec2 pointTouch;
    int indexTickerMax = 0;
    int indexColorSelect = 0;
    int indexTicker = 0;
    int numEat = 0;
    float timeDestroy = 0.0f;
    int numBonus = 0;
    float timeBonus = 0.0f;
    int scoreBonus = 0;
    engine::Label* labelBonus = nullptr;
    bool isWait = false;
    float timeWait = 0.0f;
    float timeWaitMax = 0.0f;
    int numFireWork = 0;
    float timeFireWork = 0.0f;

private:
    void initLabels();
    void initButtons();
    void initLayerToast();
    ObjectItemPop* cellAt(BoardPoint p) const { return arrItems(p); }
    // A board point as the float pair the geometry takes, and back.
    static engine::Vec2 pointOf(BoardPoint p) {
        return {static_cast<float>(p.column), static_cast<float>(p.row)};
    }
    static BoardPoint cellOf(engine::Vec2 p) {
        return {static_cast<int>(p.x), static_cast<int>(p.y)};
    }
    // The undo button's tag and tint: 1 and white while an undo is
    // available, 0 and grey otherwise.
    void showUndoAvailable(bool available);
    // The first occupied place, rows from the top, each left to right.
    std::optional<BoardPoint> firstFromTop() const;
    // Pops the cell at p: the board place empties, the cell plays its pop.
    void popCell(BoardPoint p);
    void blink(engine::Label* label);
};
