// The scene of the jewel mode (mode 6): an 8 x 12 well of ObjectJewel cells
// (arrItems[column][row], row 0 at the bottom), the falling piece jewelMove
// and the half-size preview jewelNext, on the shared GameFrame (score
// display, pause and game-over overlays). Design pixels, origin bottom-left.
//
// The well's value is wellColours (kEmpty where no jewel lies) with the
// match marks in wellMarks; every rule decides on them and the cells only
// show them, each change going to both at once. The layer's child list owns
// every node; fields only refer to them.
//
// The state machine, `status`: 0 the piece falls a row a second and takes
// gestures; 1 it drops a row per 0.03 s; 3 marked jewels vanish one per
// 0.08 s; 2 jewels fall into the gaps one per 0.03 s, then a 0.5 s wait and
// a new match pass; 4 the game is over. Nothing runs while the veil is up.
//
// Scoring: the k-th jewel to vanish after a landing (or a settling) earns
// 20 k and its floating text shows those 20 k, so a line of three is worth
// 120. A finger that was followed when a piece landed does not steer the
// next one, and no gesture acts under the pause or game-over overlay.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ModeScene.h"
#include "modes/common/Grid.h"
#include "modes/common/SameNeighbours.h"
#include "modes/kit/CellBoard.h"

#include <memory>

namespace engine {
class Scene;
class Touch;
} // namespace engine

class ObjectJewel;
class ObjectJewelMove;

class SceneJewelry : public ModeScene<SceneJewelry> {
public:
    // The values of `status`.
    static constexpr int statusTouch = 0;
    static constexpr int statusFast = 1;
    static constexpr int statusDown = 2;
    static constexpr int statusEat = 3;
    static constexpr int statusGameOver = 4;

    // Where pieces enter: the first of a game one row lower.
    static constexpr BoardPoint pointEnter{3, 11};
    static constexpr BoardPoint pointFirst{3, 10};
    // A jewel in this row when a new piece enters ends the game.
    static constexpr int rowDanger = 9;

    // The four orthogonal neighbours, up, down, right, left: the match's.
    static constexpr const BoardPoint (&arrNeibor)[4] = kOrthogonal;

    SceneJewelry();
    ~SceneJewelry() override;

    // Left and Right shift the piece, Down drops it, Up or Space cycles
    // its colours.
    std::unique_ptr<BoardKeys> makeBoardKeys() override;
    void update(float dt) override;
    void initStart();
    void listenInput();

    // --- the well ---
    // The centre of a well cell; any cell, also above the well.
    static engine::Vec2 convertToPointGame(BoardPoint cell);
    static bool isInMatrix(BoardPoint cell);
    // Whether the falling piece may stand with its middle at `cell`.
    bool isCanMovePoint(BoardPoint cell) const;
    void setLocationObjectMove(BoardPoint cell);
    // Writes the falling piece into the well once and hides it; a cell
    // outside the well is left out.
    void loadShapeGame();

    // --- the states ---
    void updateStatusTouch(float dt);
    void sendStatusFast();
    void updateStatusFast(float dt);
    // The piece has landed, or the well has settled: a match pass.
    void sendStatusEat();
    void updateStatusEat(float dt);
    void sendStatusDown();
    void updateStatusDown(float dt);
    // The next piece, or the end of the game.
    void sendStatusTouch();

    // --- gestures ---
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    // The rules' state: "board" (wellColours, [column][row], -1 empty),
    // "wellMarks", "jewelMove" and "jewelNext" (each {"arrColor" (bottom
    // first), "pointMove", "cells" (bottom to top)}), "status" (the state's
    // name: "Touch", "Fast", "Down", "Eat" or "GameOver"), timeStatus,
    // idTouch, pointTouchStart, pointTouchLast, isMoveSide, numEat.
    void dumpRules(nlohmann::json& out) const override;
    static const char* statusName(int status);
    std::string findBoardMismatch() const override;
    // Then "arrItems", 8 columns of 12 cells, [column][row], each
    // {"indexColor", "visible", "isEat", "indexDead" (null while no
    // vanishing effect runs)}; "wellMismatch" (the same as "mismatch"); and
    // each piece's "visible", "position" and "scale".
    void dumpState(nlohmann::json& out) const override;

    CellBoard<ObjectJewel> arrItems;
    ObjectJewelMove* jewelMove = nullptr;
    ObjectJewelMove* jewelNext = nullptr;

    int status = statusTouch;
    float timeStatus = 0.0f;
    int idTouch = -1;
    engine::Vec2 pointTouchStart;
    engine::Vec2 pointTouchLast;
    bool isMoveSide = false;
    int numEat = 0;

    ColourGrid wellColours;
    Grid<bool> wellMarks;

private:
    void initWell();
    void initPieces();
    // One paced step of the falling piece: down a row, or landing.
    void stepPieceDown();
    // A jewel vanishes, or falls into a gap: to the value and to the cells
    // that show it.
    void eatCell(BoardPoint cell);
    void fallCell(BoardPoint from, BoardPoint to);
    // The followed finger has gone (veil, landing).
    void cancelTouch(int id);
};
