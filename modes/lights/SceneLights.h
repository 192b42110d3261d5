// The scene of the lights mode, the template of a mode: a 5 x 5 board of
// cells, lit or dark, where a tap toggles the cell and its four neighbours
// (LightsRule.h). The shared GameFrame brings the score fields, the pause and
// the game-over overlays. The rules decide on `board` (kLit or kEmpty); the
// cells only show it: a cell is visible exactly while its place is lit.
//
// Every random choice is lrand48() % n through GameRandom: one per cell when
// a board is dealt, column by column from the left, each from the bottom.
#pragma once

#include "frame/ModeScene.h"
#include "modes/common/Grid.h"
#include "modes/kit/CellBoard.h"
#include "modes/kit/CellSprite.h"

#include <memory>
#include <string>

namespace engine {
class Touch;
} // namespace engine

// A cell of the board: a sprite of the lit picture, shown while lit; its
// indexColor is always kLit, as the board dump reads it.
class LightCell : public CellSprite {
public:
    static LightCell* create(engine::Node* parent);
    LightCell();
    void show(bool lit);
};

class SceneLights : public ModeScene<SceneLights> {
public:
    enum class Status { Play, Gameover };
    static const char* statusName(Status status);

    SceneLights();
    ~SceneLights() override;

    // The frame's set-up steps, the cells, then the first board.
    void initStart();
    void listenInput();
    // The arrows move a cursor over the cells, Enter or Space taps.
    std::unique_ptr<BoardKeys> makeBoardKeys() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch);

    // "status" (its name), "board" ([column][row], 0 lit, -1 dark),
    // "movesLeft" and "boards" (the boards lit so far).
    void dumpRules(nlohmann::json& out) const override;
    std::string findBoardMismatch() const override;
    // Then "arrItems" (5 columns of 5 cells, each {"indexColor", "visible"}).
    void dumpState(nlohmann::json& out) const override;

    Status status = Status::Play;
    ColourGrid board;
    int movesLeft = 0;
    int boards = 0;
    CellBoard<LightCell> arrItems;

private:
    void deal();
    void tapCell(BoardPoint p);
    void showBoard();
};
