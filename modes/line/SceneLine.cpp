/*
 * Plays a game of moving balls into runs: the player selects a full ball, sends it over free
 * places, and runs are eaten for points. `status` says who drives the game: touches in Choose and
 * Chosen, the actions of itemMove in Move, and the tick in update in Eat and ShowItem. A landed
 * ball is followed by a search for runs; if there is none, the small balls grow and new ones are
 * placed. Ball states are decided on `board`, and the send methods and eatBall change a place and
 * its sprite together so that both agree.
 */
#include "modes/line/SceneLine.h"

#include "app/ControlAudio.h"
#include "engine/action/CallFunc.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/GameRandom.h"
#include "frame/PacedStep.h"
#include "modes/common/BoardGeometry.h"
#include "modes/kit/CellBoardDump.h"
#include "modes/kit/CellCursorKeys.h"
#include "modes/line/ObjectLine.h"
#include "modes/line/rules/BallRuns.h"
#include "modes/line/rules/ShortestFreePath.h"

#include <cmath>

namespace {

using engine::Vec2;

// Has to equal the columns and rows of boards::line: the grids take their size from here, the
// cells and the touch test from the geometry.
constexpr int kSize = 8;
constexpr int kRunLength = 5;
constexpr int kNewBalls = 3;
// A touch reads as the cell whose square holds it: half a pitch around the
// cell's centre.
constexpr float kHalfPitch = 40.0f;
constexpr float kLegSeconds = 0.1f;
constexpr float kTickSeconds = 0.1f;
// A ghost each 0.05 s that fades for 0.2 s leaves a trail of about four, two for each leg of the
// way.
constexpr float kGhostEvery = 0.05f;
constexpr float kGhostFade = 0.2f;
constexpr uint8_t kGhostOpacity = 150;

constexpr int kZGhost = 4;
constexpr int kZMove = 5;

BoardPoint placeOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

Vec2 cellOf(BoardPoint place) {
    return {static_cast<float>(place.column), static_cast<float>(place.row)};
}

nlohmann::json pointJson(Vec2 p) {
    return {p.x, p.y};
}

} // namespace

Vec2 SceneLine::convertToPointGame(Vec2 cell) {
    return {boards::line.centreX(cell.x), boards::line.centreY(cell.y)};
}

// Half a pitch is added so that the cut falls between two cells. With a pitch of 80, a point 100
// to the right of the first centre gives (100 + 40) / 80 = 1.75, column 1.
Vec2 SceneLine::convertToMatrixGame(Vec2 point) {
    // Adding 0 turns the -0 that trunc gives for quotients between -1 and 0
    // into 0.
    return {std::trunc((point.x - boards::line.firstX + kHalfPitch) / boards::line.pitch) + 0.0f,
            std::trunc((point.y - boards::line.firstY + kHalfPitch) / boards::line.pitch) + 0.0f};
}

bool SceneLine::isInMatrix(Vec2 cell) {
    return boards::line.contains(cell.x, cell.y);
}

SceneLine::SceneLine()
    : ModeScene(FrameRules::line), arrItems(boards::line), board(kSize, kSize),
      arrWayValue(kSize, kSize, -1) {}

SceneLine::~SceneLine() = default;

void SceneLine::listenInput() {
    listenBoard(BoardTouchGuard::bind<SceneLine>(
        this, {.began = &SceneLine::onTouchBegan, .veilBegan = &SceneLine::onTouchVeil}));
}

// ---------------------------------------------------------------- set-up

void SceneLine::initStart() {
    initScores();
    initScoreLabels();
    // Set before the cells are built, since their colours and those of the first balls are drawn
    // from it.
    numColor = 6;
    timeTick = 0.0f;

    initBackdrop();

    arrItems.build([this](int column, int row) {
        // Empty places draw a colour too, so 64 draws come before the first ball's. The board
        // takes over the cell's colour, which makes the two agree from the start.
        ObjectLine* cell = ObjectLine::create(this, GameRandom::draw(numColor));
        board[column][row] = {ObjectLine::statusNull, cell->indexColor};
        return cell;
    });
    status = statusChoose;
    initBalls(ObjectLine::statusMax);
    initBalls(ObjectLine::statusMin);

    // The rolling ball is an ObjectLine outside arrItems that belongs to no place. It must exist
    // before the first update, because updateAniMove asks for its visibility each time.
    itemMove = ObjectLine::create(this, 0);
    itemMove->setLocalZOrder(kZMove);

    initPauseMenu();
    initLayerDim();
    initGamePause();
}

void SceneLine::initBalls(int statusItem) {
    // An occupied place is drawn again and not counted. During set-up at most five of the 64
    // places are taken, so this soon ends; on a full board it would never end.
    for (int placed = 0; placed < kNewBalls;) {
        int column = GameRandom::draw(kSize);
        int row = GameRandom::draw(kSize);
        if (board[column][row].statusItem != ObjectLine::statusNull) {
            continue;
        }
        int colour = GameRandom::draw(numColor);
        if (statusItem == ObjectLine::statusMax) {
            sendMax({column, row}, colour);
        } else {
            sendMin({column, row}, colour);
        }
        ++placed;
    }
}

// ---------------------------------------------------------------- frame

void SceneLine::update(float dt) {
    // Nothing runs under the pause or the game-over overlay; the moves of a
    // ball already under way do, and wait for the veil to go.
    if (layerDim->isVisible()) {
        return;
    }
    updateFontsScore(dt);
    updateAniMove(dt);
    // One tick does one step, growing or eating a single ball, so the player sees the balls change
    // one after another.
    if (paced::exceeds(timeTick, dt, kTickSeconds)) {
        if (status == statusShowItem) {
            updateStatusShowItem(dt);
        } else if (status == statusEat) {
            updateStatusEat(dt);
        }
    }
}

// ---------------------------------------------------------------- touches

bool SceneLine::onTouchVeil(engine::Touch* /*touch*/) {
    // The veil also lies over a finished game; a touch closes it only when the pause is what is
    // shown.
    if (layerPause->isVisible()) {
        hiddenPause();
    }
    return false;
}

bool SceneLine::onTouchBegan(engine::Touch* touch) {
    Vec2 cell = convertToMatrixGame(touch->getLocation());
    // Has to come before the board is read, since a cell outside it has no place there.
    if (!isInMatrix(cell)) {
        return false;
    }
    const Ball& touched = board(placeOf(cell));
    if (status == statusChoose) {
        if (touched.statusItem == ObjectLine::statusMax) {
            chooseBall(cell);
            status = statusChosen;
        }
    } else if (status == statusChosen) {
        // Relies on the order of the constants, nothing 0, small 1, full 2: empty places and small
        // balls can both be a target.
        if (touched.statusItem <= ObjectLine::statusMin) {
            pointTarget = cell;
            // isExitWay also stores the way that sendStatusMove then follows, so the move may
            // start only after it has returned true. If there is no way, the ball stays selected
            // and another target can be touched.
            if (isExitWay()) {
                ControlAudio::runSoundCreateItem();
                sendStatusMove();
            } else {
                ControlAudio::runSoundBack();
            }
        } else {
            // Another ball takes the selection; the selected one restarts
            // its pulse.
            ObjectLine* old = cellAt(pointChoose);
            // Also runs when the selected ball itself is touched. The cell must be back at
            // statusMax first, as itemSendChoose ignores a ball that is already selected.
            old->itemSendMax(old->indexColor);
            chooseBall(cell);
        }
    }
    return true;
}

void SceneLine::chooseBall(Vec2 cell) {
    cellAt(cell)->itemSendChoose();
    // The selection lives in pointChoose, `status` and the cell; on `board` the ball remains
    // statusMax.
    pointChoose = cell;
    ControlAudio::runSoundDown();
}

// ---------------------------------------------------------------- the move

bool SceneLine::isExitWay() {
    Grid<bool> free(kSize, kSize, false);
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            // Small balls do not block the way; the rolling ball passes over them and leaves them
            // in place.
            free[column][row] = board[column][row].statusItem <= ObjectLine::statusMin;
        }
    }
    arrWayValue = freeDistances(free, placeOf(pointChoose));
    std::vector<BoardPoint> way =
        walkBackWay(arrWayValue, placeOf(pointChoose), placeOf(pointTarget));
    // A way holds at least the start and the target, so fewer than two places means there is none.
    // Returning here keeps the previous arrWay, numWay and indexWay, though arrWayValue is already
    // new.
    if (way.size() < 2) {
        return false;
    }
    arrWay.clear();
    for (BoardPoint place : way) {
        arrWay.push_back(cellOf(place));
    }
    // Counts steps, not places. The way runs from the target at index 0 back to the start at index
    // numWay.
    numWay = static_cast<int>(arrWay.size()) - 1;
    indexWay = 0;
    return true;
}

void SceneLine::sendStatusMove() {
    status = statusMove;
    // The ball already stands at index numWay, so the first leg leads to the place before it. A
    // way of four places has numWay 3 and legs to indices 2, 1 and 0.
    indexWay = numWay - 1;
    int colour = board(placeOf(pointChoose)).indexColor;
    // From here until it lands the ball is on no place of `board`; its colour is carried by
    // itemMove.
    sendNull(placeOf(pointChoose));
    itemMove->indexColor = colour;
    itemMove->setTexture(ObjectLine::arrFileItems[colour]);
    itemMove->setPosition(convertToPointGame(pointChoose));
    itemMove->setVisible(true);
    runLeg();
}

void SceneLine::runLeg() {
    // Each leg ends by calling updateMove, which starts the next one, so the legs form a chain and
    // two never run at once.
    itemMove->runAction(engine::Sequence::create(
        engine::MoveTo::create(kLegSeconds, convertToPointGame(arrWay[indexWay])),
        engine::CallFunc::create([this] { updateMove(); })));
}

void SceneLine::updateMove() {
    // After the leg to index 0, the target, this gives -1 and the ball lands.
    indexWay -= 1;
    if (indexWay >= 0) {
        runLeg();
        return;
    }
    itemMove->setVisible(false);
    // A small ball on the target is replaced and never grows.
    sendMax(placeOf(pointTarget), itemMove->indexColor);
    // The board is searched only after the ball has been put down, so that it counts towards a
    // run. A move that makes a run skips the growing of small balls, unless endTurn finds no full
    // ball left.
    if (isCanEat()) {
        sendStatusEat();
    } else {
        sendStatusShowItem();
    }
}

void SceneLine::updateAniMove(float dt) {
    // The visibility of itemMove serves as the sign that a ball is rolling; sendStatusMove sets it
    // and updateMove clears it.
    if (!itemMove->isVisible()) {
        return;
    }
    if (!paced::reaches(timeAni, dt, kGhostEvery)) {
        return;
    }
    auto ghost = engine::Sprite::create(ObjectLine::arrFileItems[itemMove->indexColor]);
    ghost->setPosition(itemMove->getPosition());
    ghost->setOpacity(kGhostOpacity);
    engine::Node* shown = addChild(std::move(ghost), kZGhost);
    shown->runAction(engine::Sequence::create(engine::FadeOut::create(kGhostFade),
                                              engine::RemoveSelf::create()));
}

// ---------------------------------------------------------------- runs

bool SceneLine::isCanEat() {
    // Only full balls are copied; small ones remain kEmpty here and neither join nor complete a
    // run.
    ColourGrid balls(kSize, kSize, kEmpty);
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            const Ball& ball = board[column][row];
            if (ball.statusItem == ObjectLine::statusMax) {
                balls[column][row] = ball.indexColor;
            }
        }
    }
    std::vector<BoardPoint> run = findFirstRun(balls, kRunLength);
    if (run.empty()) {
        return false;
    }
    // Holds the last index, not the count: a run of five gives 4, which is why the loops over
    // arrPoint use <=. Without a run the previous one stays stored.
    arrPointEat.numPoint = static_cast<int>(run.size()) - 1;
    for (size_t i = 0; i < run.size(); ++i) {
        arrPointEat.arrPoint[i] = run[i];
    }
    return true;
}

void SceneLine::sendStatusEat() {
    ControlAudio::runSoundCombo(1);
    status = statusEat;
}

void SceneLine::updateStatusEat(float /*dt*/) {
    for (int i = 0; i <= arrPointEat.numPoint; ++i) {
        BoardPoint place = arrPointEat.arrPoint[i];
        // Eaten balls are no longer statusMax, so the first full one is the next to go and no
        // separate progress counter is needed. The points rise along the run: 10, 20, 30, 40 and
        // 50 make 150 for five balls.
        if (board(place).statusItem == ObjectLine::statusMax) {
            eatBall(place);
            createItemsScore(0, (i + 1) * 10, convertToPointGame(cellOf(place)));
            return;
        }
    }
    // Reached on the tick after the last ball has gone. Another run still on the board is eaten
    // too before the turn ends.
    if (isCanEat()) {
        sendStatusEat();
    } else {
        endTurn();
    }
}

// ---------------------------------------------------------------- new balls

void SceneLine::sendStatusShowItem() {
    status = statusShowItem;
}

void SceneLine::updateStatusShowItem(float /*dt*/) {
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            const Ball& ball = board[column][row];
            // Grows the first small ball in column order, then waits for the next tick; the search
            // for runs below starts only when no small ball is left.
            if (ball.statusItem == ObjectLine::statusMin) {
                sendMax({column, row}, ball.indexColor);
                return;
            }
        }
    }
    if (isCanEat()) {
        sendStatusEat();
        return;
    }
    int empty = countEmpty();
    int count = kNewBalls;
    bool isOver = false;
    // With two empty places, two balls fill the board and the game ends. With exactly three the
    // board fills as well but play goes on, because small balls can still be rolled over or
    // replaced.
    if (empty < kNewBalls) {
        count = empty;
        isOver = true;
        displayGameOver();
    }
    status = statusChoose;
    // `empty` falls with each ball placed, so placeNewBall gets the true number of empty places
    // each time.
    for (; empty > 0 && count > 0; --empty, --count) {
        placeNewBall(empty);
    }
    if (!isOver && !hasFullBall()) {
        // A run took the last full balls off a board without small ones:
        // the balls just placed grow at once, and more come.
        sendStatusShowItem();
    }
}

void SceneLine::placeNewBall(int emptyCount) {
    // Draws which empty place to fill, counted in column order: a pick of 2 passes two empty
    // places and fills the third. emptyCount must be above 0 and match the board; too small a
    // number would leave the last places out of the draw, too large a one could place no ball.
    int pick = GameRandom::draw(emptyCount);
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            if (board[column][row].statusItem != ObjectLine::statusNull) {
                continue;
            }
            if (pick-- == 0) {
                int colour = GameRandom::draw(numColor);
                sendMin({column, row}, colour);
                return;
            }
        }
    }
}

void SceneLine::endTurn() {
    // With no full ball left nothing could be selected and the game would
    // never end: the new balls come as after a move without a run.
    if (hasFullBall()) {
        status = statusChoose;
    } else {
        sendStatusShowItem();
    }
}

bool SceneLine::hasFullBall() const {
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            if (board[column][row].statusItem == ObjectLine::statusMax) {
                return true;
            }
        }
    }
    return false;
}

int SceneLine::countEmpty() const {
    int empty = 0;
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            // Places with a small ball count as taken, so a new ball is never put on one.
            empty += board[column][row].statusItem == ObjectLine::statusNull ? 1 : 0;
        }
    }
    return empty;
}

// ---------------------------------------------------------------- board

ObjectLine* SceneLine::cellAt(Vec2 cell) const {
    return arrItems(placeOf(cell));
}

// Sets the board and the sprite in one step, since a change to only one of them is what
// findBoardMismatch reports. Whatever stood on the place before is replaced.
void SceneLine::sendMax(BoardPoint place, int colour) {
    board(place) = {ObjectLine::statusMax, colour};
    arrItems(place)->itemSendMax(colour);
}

void SceneLine::sendMin(BoardPoint place, int colour) {
    board(place) = {ObjectLine::statusMin, colour};
    arrItems(place)->itemSendMin(colour);
}

void SceneLine::sendNull(BoardPoint place) {
    // Only the status changes; the place keeps its last colour, as the hidden cell does.
    board(place).statusItem = ObjectLine::statusNull;
    arrItems(place)->itemSendNull();
}

// The same change on `board` as sendNull, but the sprite leaves a burst behind.
void SceneLine::eatBall(BoardPoint place) {
    board(place).statusItem = ObjectLine::statusNull;
    arrItems(place)->itemEat();
}

std::string SceneLine::findBoardMismatch() const {
    for (int column = 0; column < kSize; ++column) {
        for (int row = 0; row < kSize; ++row) {
            const Ball& ball = board[column][row];
            const ObjectLine* cell = arrItems.at(column, row);
            // `board` has no selected state, so the ball at pointChoose is expected to show
            // statusChoose while `status` is Chosen. The status is part of the test because
            // pointChoose keeps its value after the move.
            bool selected =
                status == statusChosen && placeOf(pointChoose) == BoardPoint{column, row};
            int shown = selected && ball.statusItem == ObjectLine::statusMax
                            ? ObjectLine::statusChoose
                            : ball.statusItem;
            // Colour and picture are compared only where a ball stands, as an empty place shows
            // neither.
            bool occupied = ball.statusItem != ObjectLine::statusNull;
            if (cell->statusItem != shown || cell->isVisible() != occupied ||
                (occupied && (cell->indexColor != ball.indexColor ||
                              cell->getFileName() != ObjectLine::arrFileItems[ball.indexColor]))) {
                return "cell (" + std::to_string(column) + ", " + std::to_string(row) + ")";
            }
        }
    }
    return "";
}

// ---------------------------------------------------------------- dump

const char* SceneLine::statusName(int value) {
    // The names follow the order of the status constants, which must be consecutive from
    // statusChoose to statusEat. A new state needs its name at the same position; a value outside
    // the range gives "unknown".
    static const char* const names[] = {"Choose", "Chosen", "Move", "ShowItem", "Eat"};
    return value >= statusChoose && value <= statusEat ? names[value - statusChoose] : "unknown";
}

void SceneLine::dumpRules(nlohmann::json& out) const {
    GameFrame::dumpRules(out);
    nlohmann::json places = nlohmann::json::array();
    for (int column = 0; column < kSize; ++column) {
        nlohmann::json placeColumn = nlohmann::json::array();
        for (int row = 0; row < kSize; ++row) {
            const Ball& ball = board[column][row];
            placeColumn.push_back(
                {{"statusItem", ball.statusItem}, {"indexColor", ball.indexColor}});
        }
        places.push_back(std::move(placeColumn));
    }
    out["board"] = std::move(places);
    out["arrWayValue"] = gridColumns(arrWayValue);
    out["status"] = statusName(status);
    out["pointChoose"] = pointJson(pointChoose);
    out["pointTarget"] = pointJson(pointTarget);
    nlohmann::json way = nlohmann::json::array();
    for (Vec2 p : arrWay) {
        way.push_back(pointJson(p));
    }
    out["arrWay"] = std::move(way);
    out["numWay"] = numWay;
    out["indexWay"] = indexWay;
    nlohmann::json run = nlohmann::json::array();
    // The bound is inclusive because numPoint is the last index: 4 writes five places.
    for (int i = 0; i <= arrPointEat.numPoint; ++i) {
        run.push_back({arrPointEat.arrPoint[i].column, arrPointEat.arrPoint[i].row});
    }
    out["arrPointEat"] = {{"numPoint", arrPointEat.numPoint}, {"arrPoint", std::move(run)}};
    out["numColor"] = numColor;
    out["timeTick"] = timeTick;
    out["timeAni"] = timeAni;
}

void SceneLine::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems);
    // Written apart from the cells, because the rolling ball is not in arrItems. Its colour and
    // position stay those of the last move while it is hidden.
    out["itemMove"] = {{"visible", itemMove->isVisible()},
                       {"position", pointJson(itemMove->getPosition())},
                       {"indexColor", itemMove->indexColor}};
}

std::unique_ptr<BoardKeys> SceneLine::makeBoardKeys() {
    return std::make_unique<CellCursorKeys>(boards::line);
}
