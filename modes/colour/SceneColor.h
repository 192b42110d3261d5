// The scene of the colour mode (mode 4): an 8 x 8 grid of ObjectItemColor
// cells, arrItems[x][y] with (0, 0) at the bottom-left. The inner 6 x 6 is
// the field, the ring of 24 half-size cells around it the colours to come.
// A swipe shifts the field one step and border cells slide in; the border is
// refilled, then every field cell with two same-coloured neighbours in the
// field goes with them; the game ends when the field is full. GameFrame
// brings the score display, the pause and the game-over overlays.
//
// The scene decides every rule on `board`, the colours of the grid as a
// value (kEmpty where a cell is hidden), and the cells show it: a removed
// cell keeps its colour on the board until it has shrunk away and hides.
// Every random draw is lrand48() % numColor, in the order the deal and the
// refill make them. Design pixels, origin bottom-left; the layer's child
// list owns every node, fields only refer to them.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/ModeScene.h"
#include "modes/colour/rules/ColourField.h"
#include "modes/common/Grid.h"
#include "modes/common/SameNeighbours.h"
#include "modes/kit/CellBoard.h"

#include <memory>

namespace engine {
class Touch;
} // namespace engine

class ObjectItemColor;

class SceneColor : public ModeScene<SceneColor> {
public:
    // The values of `status`.
    enum ColourStatus : int {
        Begin = 0,
        UpdateTouch = 1,
        Eat = 2,
        TickEat = 3,
        Gameover = 4,
    };

    // Grid points of the field's edge and of the border, in dealing order,
    // and the neighbour offsets: up, down, right, left.
    static constexpr const BoardPoint (&arrPointIn)[24] = colourfield::pointIn;
    static constexpr const BoardPoint (&arrPointOut)[24] = colourfield::pointOut;
    static constexpr const BoardPoint (&arrNeightBor)[4] = kOrthogonal;
    // Where the points of a turn float up.
    static constexpr engine::Vec2 pointScore{384.0f, 900.0f};

    SceneColor();
    ~SceneColor() override;

    // The arrows swipe the field.
    std::unique_ptr<BoardKeys> makeBoardKeys() override;
    void update(float dt) override;
    // Claims every touch on an open board; one that begins while the player
    // may swipe is the one whose travel can make a swipe.
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);

    // Centre of grid point p in design pixels.
    static engine::Vec2 convertToPointGame(engine::Vec2 p);
    static bool isInMatrix(engine::Vec2 p);

    // --- set-up and dealing ---
    void initStart();
    void listenInput();
    void sendStatusBegin();
    void updateStatusBegin(float dt);
    // A colour for border point p that no neighbour of p shows.
    int bornItemColor(BoardPoint p);

    // --- the turn ---
    // 0 right, 1 left, 2 down, 3 up (colourfield::kRight ...).
    void updateMoveGame(int direction);
    void sendStatusEat();
    void updateStatusEat(float dt);
    // The match pass: marks the cells to remove and scores the centres.
    void sendStatusTickEat();
    void updateStatusTickerEat(float dt);
    // The next swipe, or the end of the game when the field is full.
    void sendStatusUpdateTouch();

    // The rules' state: "status" (the state's name), "numColor", "board"
    // (the colours, [x][y], -1 empty), "marks" (the cells the match pass
    // removes), "idTouch", "pointTouchStart", "indexColorLast", "timeBegin"
    // and "timeEat".
    void dumpRules(nlohmann::json& out) const override;
    std::string findBoardMismatch() const override;
    // Then "arrItems" (8 columns of 8 cells, [x][y], each {"indexColor",
    // "visible", "isEat", "isShow", "scaleItem", "scale", "place"}, place
    // "field", "border" or "corner").
    void dumpState(nlohmann::json& out) const override;
    static const char* statusName(int status);

    int status = Begin;
    int numColor = 4;
    CellBoard<ObjectItemColor> arrItems{boards::colour};
    int idTouch = -1;
    engine::Vec2 pointTouchStart;
    int indexColorLast = -1;
    float timeBegin = 0.0f;
    float timeEat = 0.0f;

    // The grid's colours as the rules see them; kEmpty where hidden.
    ColourGrid board{colourfield::kSize, colourfield::kSize, kEmpty};
    // The cells the running match pass marked and removal has not reached.
    Grid<bool> marks{colourfield::kSize, colourfield::kSize, false};

private:
    // Colour t on the cell at p, growing in.
    void dealCell(BoardPoint p, int t);
    // The first marked field cell in the removal order, or false.
    bool findMarked(BoardPoint& out) const;
    void touchCancelled(int id);
};
