/*
 * Runs the jewel game as a state machine: update() hands each frame to the current state's
 * function, and the sendStatus functions change state and restart timeStatus. A piece steps down
 * until it is blocked; sendStatusEat() then writes it into the well and looks for matches. Matches
 * lead through vanishing and falling back to sendStatusEat(), and only a pass without one brings
 * the next piece. initStart() has to run before the first update(), which needs the cells and
 * pieces it makes.
 */
#include "modes/jewel/SceneJewelry.h"

#include "app/ControlAudio.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/PacedStep.h"
#include "modes/common/BoardGeometry.h"
#include "modes/common/ColumnGravity.h"
#include "modes/jewel/ObjectJewel.h"
#include "modes/jewel/ObjectJewelMove.h"
#include "modes/jewel/rules/JewelMatch.h"
#include "modes/jewel/rules/JewelPiece.h"

namespace {

// Paces of the states, in seconds per step.
constexpr float kFallSeconds = 1.0f;
constexpr float kDropSeconds = 0.03f;
constexpr float kEatSeconds = 0.08f;
constexpr float kDownSeconds = 0.03f;
// How long a settled well waits before its next match pass.
constexpr float kSettleSeconds = 0.5f;

constexpr BoardPoint kNextAt{0, 12};
constexpr float kNextScale = 0.5f;

} // namespace

SceneJewelry::SceneJewelry()
    : ModeScene(FrameRules::jewel), arrItems(boards::jewel),
      wellColours(boards::jewel.columns, boards::jewel.rows, kEmpty),
      wellMarks(boards::jewel.columns, boards::jewel.rows, false) {}

SceneJewelry::~SceneJewelry() = default;

void SceneJewelry::listenInput() {
    listenBoard(
        BoardTouchGuard::bind<SceneJewelry>(this, {.began = &SceneJewelry::onTouchBegan,
                                                   .moved = &SceneJewelry::onTouchMoved,
                                                   .ended = &SceneJewelry::onTouchEnded,
                                                   .cancelled = &SceneJewelry::cancelTouch}));
}

// ---------------------------------------------------------------- set-up

void SceneJewelry::initStart() {
    idTouch = -1;
    timeStatus = 0.0f;
    status = statusTouch;
    initScores();

    initBackdrop();

    initWell();
    initPieces();
    initScoreLabels();
    initLayerDim();
    initPauseMenu();
    initGamePause();
}

void SceneJewelry::initWell() {
    arrItems.build([this](int, int) { return ObjectJewel::create(this, 0); });
}

void SceneJewelry::initPieces() {
    jewelMove = ObjectJewelMove::create(this);
    jewelNext = ObjectJewelMove::create(this);
    jewelMove->setNewJewel();
    // Middle row 10 puts the first piece on rows 9 to 11, inside the well, so it can be shifted at
    // once; later ones enter with their top jewel on row 12 and cannot until they have fallen a
    // row.
    setLocationObjectMove(pointFirst);
    jewelNext->setNewJewel();
    jewelNext->pointMove = kNextAt;
    jewelNext->setPosition(convertToPointGame(kNextAt));
    jewelNext->setScale(kNextScale);
}

// ---------------------------------------------------------------- the well

engine::Vec2 SceneJewelry::convertToPointGame(BoardPoint cell) {
    return {boards::jewel.centreX(static_cast<float>(cell.column)),
            boards::jewel.centreY(static_cast<float>(cell.row))};
}

bool SceneJewelry::isInMatrix(BoardPoint cell) {
    return boards::jewel.contains(static_cast<float>(cell.column), static_cast<float>(cell.row));
}

bool SceneJewelry::isCanMovePoint(BoardPoint cell) const {
    return pieceFits(wellColours, cell);
}

// Does not test the cell: moves ask isCanMovePoint() first, but pointEnter would fail that test,
// as its top jewel is above the well.
void SceneJewelry::setLocationObjectMove(BoardPoint cell) {
    jewelMove->pointMove = cell;
    jewelMove->setPosition(convertToPointGame(cell));
}

void SceneJewelry::loadShapeGame() {
    // A hidden piece has already been written. sendStatusEat() also comes here after the well
    // settles, and without this return the old colours would be written again.
    if (!jewelMove->isVisible()) {
        return;
    }
    const BoardPoint middle = jewelMove->pointMove;
    writePiece(wellColours, middle, jewelMove->arrColor);
    for (BoardPoint cell : pieceCells(middle)) {
        if (isInMatrix(cell)) {
            arrItems(cell)->setType(wellColours(cell));
        }
    }
    jewelMove->setVisible(false);
}

void SceneJewelry::eatCell(BoardPoint cell) {
    wellColours(cell) = kEmpty;
    wellMarks(cell) = false;
    arrItems(cell)->runActionEat();
}

void SceneJewelry::fallCell(BoardPoint from, BoardPoint to) {
    const int colour = wellColours(from);
    applyMove(wellColours, {from, to});
    // Sprites keep their places: the one at `to` takes the colour and slides in from the centre of
    // `from`, whose own sprite is hidden at once.
    arrItems(to)->setTypeWithMove(colour, convertToPointGame(from), convertToPointGame(to));
    arrItems(from)->setVisible(false);
}

// ---------------------------------------------------------------- frames

void SceneJewelry::update(float dt) {
    // Returns before any clock moves, so bursts and paces resume where they stood.
    if (layerDim->isVisible()) {
        return;
    }
    updateFontsScore(dt);
    arrItems.updateSchedule(dt);
    switch (status) {
    case statusTouch:
        updateStatusTouch(dt);
        break;
    case statusFast:
        updateStatusFast(dt);
        break;
    case statusDown:
        updateStatusDown(dt);
        break;
    case statusEat:
        updateStatusEat(dt);
        break;
    default:
        break;
    }
}

void SceneJewelry::updateStatusTouch(float dt) {
    if (paced::exceeds(timeStatus, dt, kFallSeconds)) {
        stepPieceDown();
    }
}

void SceneJewelry::sendStatusFast() {
    // Time gathered towards the 1 s step, say 0.9 s, would already be past the 0.03 s pace.
    timeStatus = 0.0f;
    status = statusFast;
}

void SceneJewelry::updateStatusFast(float dt) {
    if (paced::exceeds(timeStatus, dt, kDropSeconds)) {
        stepPieceDown();
    }
}

// The piece lands only when a step comes due with the row below blocked, so in statusTouch a
// resting piece can still be shifted or cycled until then. On the floor its middle is at row 1,
// and row 0 fails the test.
void SceneJewelry::stepPieceDown() {
    const BoardPoint at = jewelMove->pointMove;
    const BoardPoint below{at.column, at.row - 1};
    if (isCanMovePoint(below)) {
        setLocationObjectMove(below);
    } else {
        sendStatusEat();
    }
}

void SceneJewelry::sendStatusEat() {
    numEat = 0;
    timeStatus = 0.0f;
    loadShapeGame();
    NeighbourMatch match = matchJewels(wellColours);
    wellMarks = std::move(match.marked);
    for (int c = 0; c < arrItems.columns(); ++c) {
        for (int r = 0; r < arrItems.rows(); ++r) {
            arrItems.at(c, r)->isEat = wellMarks.at(c, r);
        }
    }
    // Centres count here, not marked jewels: a lone line of three has one and gives combo 1, a
    // lone two by two square has four and gives combo 2.
    const int combo = comboOfCentres(match.centres);
    if (combo == 0) {
        ControlAudio::runSoundBack();
        sendStatusTouch();
    } else {
        ControlAudio::runSoundCombo(combo);
        status = statusEat;
    }
}

void SceneJewelry::updateStatusEat(float dt) {
    if (!paced::reaches(timeStatus, dt, kEatSeconds)) {
        return;
    }
    // Searched afresh at each step: eatCell() clears the mark, so the search moves on and ends
    // when no mark is left.
    const auto next = nextMarkedJewel(wellMarks, wellColours);
    if (!next) {
        sendStatusDown();
        return;
    }
    eatCell(*next);
    numEat += 1;
    createItemsScore(0, pointsForJewel(numEat), convertToPointGame(*next));
}

void SceneJewelry::sendStatusDown() {
    timeStatus = 0.0f;
    status = statusDown;
}

void SceneJewelry::updateStatusDown(float dt) {
    timeStatus += dt;
    if (timeStatus < kDownSeconds) {
        return;
    }
    if (const auto fall = nextFall(wellColours)) {
        // Keeps the remainder for the next fall: a first frame of 0.05 s leaves 0.02 s.
        timeStatus -= kDownSeconds;
        fallCell(fall->from, fall->to);
        return;
    }
    // Once nothing falls the same clock runs on and measures the settle wait. The fallen jewels
    // may have new neighbours, so another match pass follows.
    if (timeStatus > kSettleSeconds) {
        sendStatusEat();
    }
}

void SceneJewelry::sendStatusTouch() {
    timeStatus = 0.0f;
    if (!jewelMove->isVisible()) {
        // Taken before setNewJewel() replaces the preview's colours.
        jewelMove->loadNewJewel(jewelNext->arrColor);
        setLocationObjectMove(pointEnter);
        jewelMove->setVisible(true);
        jewelNext->setNewJewel();
        // A finger still down from the last piece does not steer this one.
        idTouch = -1;
    }
    // A jewel in any column counts, not just in column 3 where pieces enter.
    bool full = false;
    for (int c = 0; c < wellColours.columns(); ++c) {
        full = full || wellColours.at(c, rowDanger) != kEmpty;
    }
    if (full) {
        status = statusGameOver;
        displayGameOver();
    } else {
        status = statusTouch;
    }
}
