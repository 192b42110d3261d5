// The scene of the line mode (mode 5): an 8 x 8 board of balls in six
// colours (ObjectLine cells, arrItems[column][row], row 0 at the bottom).
// The player selects a full ball and a free cell; the ball travels the
// shortest free way there, one cell every 0.1 s. A run of five or more balls
// of one colour in a row, column or diagonal is removed one ball every
// 0.1 s for 10, 20, 30 ... points; after a move without a run the small
// balls grow, one every 0.1 s, and three new small balls are placed. The
// game ends when fewer than three cells are empty when new balls are due.
//
// The rules are decided on `board`, a plain value of what each place holds;
// the cells only show it. `status` is the state: 1 waiting for a selection,
// 2 a ball selected, 3 a ball moving, 4 balls growing and new ones placed,
// 5 a run being removed. Design pixels, origin bottom-left. The layer's
// child list owns every node; fields only refer to them.
//
// Every random choice is lrand48() % n through GameRandom, in this order:
// at set-up a colour for each of the 64 cells (column by column, bottom
// up), then for each of three full and three small balls a column, a row
// and, when that place is empty, a colour; for each new small ball a place
// among the empty cells, then a colour (after the game-over overlay's own
// draw when the game ends).
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ModeScene.h"
#include "modes/common/Grid.h"
#include "modes/kit/CellBoard.h"
#include "modes/line/rules/ArrPointEat.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Touch;
} // namespace engine

class ObjectLine;

class SceneLine : public ModeScene<SceneLine> {
public:
    static constexpr int statusChoose = 1;
    static constexpr int statusChosen = 2;
    static constexpr int statusMove = 3;
    static constexpr int statusShowItem = 4;
    static constexpr int statusEat = 5;

    // What one board place holds: statusItem 0 (empty), 1 (small) or 2
    // (full; the selected ball too), and its colour, kept when it empties.
    struct Ball {
        int statusItem = 0;
        int indexColor = 0;
        bool operator==(const Ball&) const = default;
    };

    // Board geometry: the centre of a cell, the cell under a design-pixel
    // point (truncated toward zero, so a little left of or below the board
    // still reads as column or row 0; the result may lie off the board) and
    // whether a cell is on the board.
    static engine::Vec2 convertToPointGame(engine::Vec2 cell);
    static engine::Vec2 convertToMatrixGame(engine::Vec2 point);
    static bool isInMatrix(engine::Vec2 cell);

    SceneLine();
    ~SceneLine() override;

    // The arrows move a cursor over the cells; Enter or Space touches the
    // cell under it (picks a ball, or sends the picked one there).
    std::unique_ptr<BoardKeys> makeBoardKeys() override;
    void initStart();
    void listenInput();
    void update(float dt) override;

    // --- touches and the move ---
    bool onTouchBegan(engine::Touch* touch);
    // A touch under the veil: closes a showing pause panel; over the
    // game-over overlay it does nothing.
    bool onTouchVeil(engine::Touch* touch);
    // Searches the way from pointChoose to pointTarget into arrWay; true
    // when there is one.
    bool isExitWay();
    void sendStatusMove();
    void updateMove();
    void updateAniMove(float dt);

    // --- runs, new balls ---
    // The first run of five or more full balls into arrPointEat; true when
    // there is one.
    bool isCanEat();
    void sendStatusEat();
    void updateStatusEat(float dt);
    void sendStatusShowItem();
    void updateStatusShowItem(float dt);

    // "" when every cell shows `board` (visible exactly while its place
    // holds a ball, with its colour and size; the selected ball pulsing);
    // otherwise the first cell that does not.
    std::string findBoardMismatch() const override;

    // The rules' state: "board" (each place as the rules see it,
    // {"statusItem", "indexColor"}, [column][row]), "status" (the state's
    // name: "Choose", "Chosen", "Move", "ShowItem" or "Eat"), pointChoose,
    // pointTarget, arrWay (target first), numWay, indexWay, arrWayValue
    // (steps from the selected ball, [column][row], -1 where no free way
    // reaches), arrPointEat ({"numPoint", "arrPoint"}), numColor, timeTick,
    // timeAni.
    void dumpRules(nlohmann::json& out) const override;
    static const char* statusName(int status);
    // Then "arrItems" (8 columns of 8 cells, each {"indexColor", "visible",
    // "statusItem"}) and itemMove ({"visible", "position", "indexColor"}).
    void dumpState(nlohmann::json& out) const override;

    CellBoard<ObjectLine> arrItems;
    Grid<Ball> board;
    engine::Vec2 pointChoose;
    engine::Vec2 pointTarget;
    Grid<int> arrWayValue;
    std::vector<engine::Vec2> arrWay;
    int numWay = 0;
    int indexWay = 0;
    ObjectLine* itemMove = nullptr;
    float timeAni = 0.0f;
    int status = statusChoose;
    int numColor = 6;
    float timeTick = 0.0f;
    ArrPointEat arrPointEat;

private:
    void initBalls(int statusItem);
    ObjectLine* cellAt(engine::Vec2 cell) const;
    // Sets a place on the board and shows it on its cell.
    void sendMax(BoardPoint place, int colour);
    void sendMin(BoardPoint place, int colour);
    void sendNull(BoardPoint place);
    void eatBall(BoardPoint place);
    void chooseBall(engine::Vec2 cell);
    // The end of a run's removal with no run left: back to waiting for the
    // player, or, on a board left without a full ball to select, on to the
    // new balls.
    void endTurn();
    bool hasFullBall() const;
    int countEmpty() const;
    void placeNewBall(int emptyCount);
    void runLeg();
};
