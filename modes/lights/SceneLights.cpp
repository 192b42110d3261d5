/*
 * Runs a game where a tap flips a cross of cells on `board`, scores the lights it turned on and
 * then brings the sprites into line with the board. Set-up builds the labels, cells and overlays
 * and ends with the first deal; after that the board changes in a tap, or in the deal that follows
 * a fully lit board. The functions of LightsRule.h change and test the grid, while the scene keeps
 * the move count, the points and the end of the game. The sprites follow only through showBoard,
 * so each change of the board has to end there.
 */
#include "modes/lights/SceneLights.h"

#include "engine/core/Touch.h"
#include "frame/GameRandom.h"
#include "modes/kit/CellBoardDump.h"
#include "modes/kit/CellCursorKeys.h"
#include "modes/lights/LightsBoard.h"
#include "modes/lights/rules/LightsRule.h"

#include <cmath>

namespace {

// The pop mode's first ball is the lit cell.
constexpr CellSprite::Look kCellLook{.pictures = cellpictures::kBalls, .colours = 1, .z = 2};

// The pop mode's counter and pause button; no picture under the board.
const FrameRules& lightsRules() {
    // Built on the first call and kept until the program ends, so the reference given to the base
    // constructor stays valid.
    static const FrameRules rules = [] {
        FrameRules r = FrameRules::pop;
        r.look.board = {};
        return r;
    }();
    return rules;
}

} // namespace

LightCell* LightCell::create(engine::Node* parent) {
    return addHidden<LightCell>(parent, lights::kLit, cellpictures::kBalls[lights::kLit]);
}

LightCell::LightCell() : CellSprite(kCellLook) {}

void LightCell::show(bool lit) {
    setVisible(lit);
    indexColor = lights::kLit;
}

const char* SceneLights::statusName(Status value) {
    return value == Status::Play ? "Play" : "Gameover";
}

// In front of `::` name lookup passes over the int member `boards`, so `boards::lights` is the
// geometry from the namespace.
SceneLights::SceneLights()
    : ModeScene(lightsRules()), board(boards::lights.columns, boards::lights.rows, kEmpty),
      arrItems(boards::lights) {}

SceneLights::~SceneLights() = default;

void SceneLights::initStart() {
    initScores();
    movesLeft = lights::kMoves;
    initBackdrop();
    initScoreLabels();
    arrItems.build([this](int, int) { return LightCell::create(this); });
    initPauseMenu();
    initLayerDim();
    initGamePause();
    // Has to follow arrItems.build: the deal ends in showBoard, which calls each cell.
    deal();
}

void SceneLights::listenInput() {
    listenBoard(BoardTouchGuard::bind<SceneLights>(this, {.began = &SceneLights::onTouchBegan}));
}

std::unique_ptr<BoardKeys> SceneLights::makeBoardKeys() {
    return std::make_unique<CellCursorKeys>(boards::lights);
}

void SceneLights::update(float dt) {
    updateFontsScore(dt);
}

bool SceneLights::onTouchBegan(engine::Touch* touch) {
    const engine::Vec2 at = touch->getLocation();
    const BoardGeometry& g = boards::lights;
    // Rounds to the nearest cell centre. For x = 210, (210 - 144) / 120 + 0.5 = 1.05 gives column
    // 1; for x = 80 the sum is about -0.03 and floor gives -1, off the board, where a bare cast
    // would give column 0.
    const BoardPoint p{static_cast<int>(std::floor((at.x - g.firstX) / g.pitch + 0.5f)),
                       static_cast<int>(std::floor((at.y - g.firstY) / g.pitch + 0.5f))};
    if (status == Status::Play && board.contains(p)) {
        tapCell(p);
    }
    return true;
}

void SceneLights::deal() {
    // A board dealt all lit would score its bonus with no tap: deal again.
    do {
        // The order of the loops is the order of the draws, so swapping them deals another board
        // from the same random numbers.
        for (int c = 0; c < board.columns(); ++c) {
            for (int r = 0; r < board.rows(); ++r) {
                board.at(c, r) = GameRandom::draw(2) == 0 ? lights::kLit : kEmpty;
            }
        }
    } while (lights::allLit(board));
    showBoard();
}

void SceneLights::tapCell(BoardPoint p) {
    const int lit = lights::toggleCross(board, p);
    --movesLeft;
    // If a tap turns three cells on and two off, it earns 3; were the board then all lit, 3 + 25 =
    // 28. A tap that only turns lights off earns 0 and makes no score item.
    int points = lit;
    const bool cleared = lights::allLit(board);
    if (cleared) {
        points += lights::kClearBonus;
        ++boards;
    }
    if (points > 0) {
        createItemsScore(0, points,
                         arrItems.centre(static_cast<float>(p.column), static_cast<float>(p.row)));
    }
    // After the last tap a fully lit board is kept in view instead of being dealt anew.
    if (cleared && movesLeft > 0) {
        deal();
    } else {
        showBoard();
    }
    if (movesLeft == 0) {
        status = Status::Gameover;
        displayGameOver();
    }
}

void SceneLights::showBoard() {
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            arrItems.at(c, r)->show(board.at(c, r) == lights::kLit);
        }
    }
}

void SceneLights::dumpRules(nlohmann::json& out) const {
    GameFrame::dumpRules(out);
    out["status"] = statusName(status);
    out["board"] = gridColumns(board);
    out["movesLeft"] = movesLeft;
    out["boards"] = boards;
}

std::string SceneLights::findBoardMismatch() const {
    return findMismatch(arrItems, board);
}

void SceneLights::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems);
}
