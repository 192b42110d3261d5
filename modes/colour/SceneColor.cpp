/*
 * Runs the colour mode as a set of states stepped by update. Begin deals the field and then the
 * border, UpdateTouch waits for a swipe, Eat refills the border and TickEat removes the matched
 * cells, after which the turn returns to UpdateTouch or ends in Gameover. The rules read the
 * colours in board and arrItems shows them, so both have to change together; a removed cell is the
 * exception, its board place being emptied when its shrinking ends. marks carries the matches from
 * the start of TickEat to the removal steps.
 */
#include "modes/colour/SceneColor.h"

#include "app/ControlAudio.h"
#include "engine/core/Touch.h"
#include "engine/scene/Sprite.h"
#include "frame/GameRandom.h"
#include "frame/GestureKeys.h"
#include "frame/PacedStep.h"
#include "modes/colour/ObjectItemColor.h"
#include "modes/colour/rules/BorderColour.h"
#include "modes/colour/rules/FieldMatch.h"
#include "modes/colour/rules/FieldShift.h"
#include "modes/kit/CellBoardDump.h"

#include <vector>

namespace {

using engine::Vec2;

// Paced steps, in seconds; the thresholds are floats like the fields that
// gather time toward them.
constexpr float kDealEvery = 0.04f;
constexpr float kWaitAfterRefill = 0.3f;
// Has to outlast the 0.3 s in which a removed cell shrinks. Its board place is emptied at the end
// of that time, and a swipe allowed earlier would still find the old colour there.
constexpr float kWaitAfterRemoval = 0.4f;
// A finger must travel more than this along an axis to swipe.
constexpr float kSwipeDistance = 80.0f;
// Each centre adds this to the score and the floating label shows it.
constexpr int kPointsPerCentre = 12;

BoardPoint pointOf(int x, int y) {
    return {x, y};
}

const char* placeName(BoardPoint p) {
    if (colourfield::isField(p)) {
        return "field";
    }
    return colourfield::isCorner(p) ? "corner" : "border";
}

} // namespace

SceneColor::SceneColor() : ModeScene(FrameRules::colour) {}

SceneColor::~SceneColor() = default;

void SceneColor::listenInput() {
    listenBoard(
        BoardTouchGuard::bind<SceneColor>(this, {.began = &SceneColor::onTouchBegan,
                                                 .moved = &SceneColor::onTouchMoved,
                                                 .ended = &SceneColor::onTouchEnded,
                                                 .cancelled = &SceneColor::touchCancelled}));
}

Vec2 SceneColor::convertToPointGame(Vec2 p) {
    return {boards::colour.centreX(p.x), boards::colour.centreY(p.y)};
}

bool SceneColor::isInMatrix(Vec2 p) {
    return boards::colour.contains(p.x, p.y);
}

// ---------------------------------------------------------------- set-up

void SceneColor::initStart() {
    initScores();
    numColor = 4;
    idTouch = -1;

    initBackdrop();

    initScoreLabels();

    arrItems.build([this](int x, int y) {
        ObjectItemColor* cell = ObjectItemColor::create(this);
        // Gives the cell its role before dealing starts, since the growing animation ends at the
        // scale set here.
        cell->setScaleType(pointOf(x, y));
        return cell;
    });

    initPauseMenu();

    initLayerDim();
    initGamePause();
    sendStatusBegin();
}

void SceneColor::sendStatusBegin() {
    status = Begin;
    timeBegin = 0.0f;
    indexColorLast = -1;
}

// Deals at most one cell per paced step. The field comes first, so that the border colours, which
// depend on their neighbours, are chosen with the field already filled. When neither list has an
// empty place, the swipes open.
void SceneColor::updateStatusBegin(float dt) {
    if (!paced::reaches(timeBegin, dt, kDealEvery)) {
        return;
    }
    // Drawn at every step, used or not.
    int t = GameRandom::draw(numColor);
    if (int in = colourfield::firstEmpty(board, arrPointIn); in >= 0) {
        // Two field cells dealt in a row get different colours; the starting value -1 leaves the
        // first draw free.
        while (t == indexColorLast) {
            t = GameRandom::draw(numColor);
        }
        dealCell(arrPointIn[in], t);
        indexColorLast = t;
        return;
    }
    if (int out = colourfield::firstEmpty(board, arrPointOut); out >= 0) {
        BoardPoint p = arrPointOut[out];
        dealCell(p, bornItemColor(p));
        return;
    }
    sendStatusUpdateTouch();
}

// Draws until the colour differs from those around p. taken has bit t set for colour t: neighbours
// of colours 0 and 2 give 1 + 4 = 5, so 0 and 2 are drawn again and 1 or 3 is accepted. At least
// one colour must be free, or the loop would not end.
int SceneColor::bornItemColor(BoardPoint p) {
    const unsigned taken = colourfield::neighbourColours(board, p);
    int t = 0;
    do {
        t = GameRandom::draw(numColor);
    } while (taken & (1u << t));
    return t;
}

void SceneColor::dealCell(BoardPoint p, int t) {
    board(p) = t;
    arrItems(p)->setActionStart(t);
}

// ---------------------------------------------------------------- the turn

void SceneColor::update(float dt) {
    updateFontsScore(dt);
    // The pause does not hold the turn: dealing, refilling and removal run
    // on under the veil; only swipes wait for it to go.
    switch (status) {
    case Begin:
        updateStatusBegin(dt);
        break;
    case Eat:
        updateStatusEat(dt);
        break;
    case TickEat:
        updateStatusTickerEat(dt);
        break;
    // UpdateTouch is left by a swipe, not by time, and Gameover has nothing more to run.
    default:
        break;
    }
}

bool SceneColor::onTouchBegan(engine::Touch* touch) {
    // The veil guard keeps touches off the board while it is up. A touch
    // outside the swipe state is claimed so that it does nothing later.
    if (status != UpdateTouch) {
        return true;
    }
    // A later touch takes over from an earlier one, and its own start point is what the travel is
    // measured from.
    idTouch = touch->getId();
    pointTouchStart = touch->getLocation();
    return true;
}

void SceneColor::onTouchMoved(engine::Touch* touch) {
    if (status != UpdateTouch || touch->getId() != idTouch) {
        return;
    }
    // Measured from the start of the touch, not from the last move, so a slow drag adds up to a
    // swipe.
    const Vec2 travel = touch->getLocation() - pointTouchStart;
    // Horizontal first: a diagonal drag far enough across is a sideways swipe.
    int direction = -1;
    // A travel of (85, -200) is a swipe to the right, because the vertical tests are reached only
    // while the sideways travel is within 80.
    if (travel.x < -kSwipeDistance) {
        direction = colourfield::kLeft;
    } else if (travel.x > kSwipeDistance) {
        direction = colourfield::kRight;
    } else if (travel.y < -kSwipeDistance) {
        direction = colourfield::kDown;
    } else if (travel.y > kSwipeDistance) {
        direction = colourfield::kUp;
    }
    if (direction < 0) {
        return;
    }
    updateMoveGame(direction);
    // One move per touch.
    idTouch = -1;
}

void SceneColor::onTouchEnded(engine::Touch* /*touch*/) {}

void SceneColor::touchCancelled(int id) {
    if (id == idTouch) {
        idTouch = -1;
    }
}

void SceneColor::updateMoveGame(int direction) {
    // The moves are replayed in the order they are returned. If one move empties a place and the
    // next fills it, swapping them would blank the cell that had just been filled. A swipe that
    // moves nothing still goes on to the refill.
    for (const colourfield::CellMove& move : colourfield::shiftField(board, direction)) {
        arrItems(move.to)->setTypeWithMove(move.colour,
                                           arrItems.centre(move.from.column, move.from.row),
                                           arrItems.centre(move.to.column, move.to.row));
        arrItems(move.from)->setTypeItem(-1);
    }
    sendStatusEat();
}

// timeEat is shared by Eat and TickEat, so both states start it again from zero.
void SceneColor::sendStatusEat() {
    status = Eat;
    timeEat = 0.0f;
}

// The wait begins once the border has no empty place, so the 0.3 s run from the last refill and
// not from the swipe.
void SceneColor::updateStatusEat(float dt) {
    // One border cell a frame, then the wait.
    if (int out = colourfield::firstEmpty(board, arrPointOut); out >= 0) {
        BoardPoint p = arrPointOut[out];
        dealCell(p, bornItemColor(p));
        return;
    }
    if (paced::exceeds(timeEat, dt, kWaitAfterRefill, paced::Rest::Dropped)) {
        sendStatusTickEat();
    }
}

// Takes the matches once for the whole turn; the removals that follow work through marks and do
// not match again. Three centres add 12 * 3 = 36 points. With no centre there is no score, and the
// state still runs its wait before the next swipe.
void SceneColor::sendStatusTickEat() {
    status = TickEat;
    timeEat = 0.0f;
    NeighbourMatch match = colourfield::matchField(board);
    marks = std::move(match.marked);
    for (int x = 0; x < colourfield::kSize; ++x) {
        for (int y = 0; y < colourfield::kSize; ++y) {
            arrItems.at(x, y)->isEat = marks.at(x, y);
        }
    }
    const int n = match.centres;
    if (n == 0) {
        ControlAudio::runSoundBack();
        return;
    }
    ControlAudio::runSoundCombo(n);
    // The label shows what the turn adds: 12 a centre.
    createItemsScore(0, kPointsPerCentre * n, pointScore);
}

// Searches the field range alone, which is what keeps marked border cells from being removed.
bool SceneColor::findMarked(BoardPoint& out) const {
    for (int x = colourfield::kFieldFirst; x <= colourfield::kFieldLast; ++x) {
        for (int y = colourfield::kFieldFirst; y <= colourfield::kFieldLast; ++y) {
            if (marks.at(x, y)) {
                out = {x, y};
                return true;
            }
        }
    }
    return false;
}

void SceneColor::updateStatusTickerEat(float dt) {
    // One field cell a frame; a marked border cell stays.
    if (BoardPoint p; findMarked(p)) {
        // Unmarked before the animation starts, so the next frame finds another cell instead of
        // this one.
        marks(p) = false;
        // p is captured by value because the callback runs when the shrinking ends, long after
        // this call has returned.
        arrItems(p)->setItemEat([this, p] { board(p) = kEmpty; });
        return;
    }
    if (paced::exceeds(timeEat, dt, kWaitAfterRemoval, paced::Rest::Dropped)) {
        sendStatusUpdateTouch();
    }
}

// Both the opening deal and the end of a removal arrive here. A field still full at this point
// ends the game, and as touches are read only in UpdateTouch, Gameover also shuts out further
// swipes.
void SceneColor::sendStatusUpdateTouch() {
    status = UpdateTouch;
    if (colourfield::isFieldFull(board)) {
        status = Gameover;
        displayGameOver();
    }
}

// ---------------------------------------------------------------- the driver

const char* SceneColor::statusName(int value) {
    // Indexed by the status value, so the names must keep the order of the states; a value outside
    // the range gives "unknown".
    static const char* const names[] = {"Begin", "UpdateTouch", "Eat", "TickEat", "Gameover"};
    return value >= Begin && value <= Gameover ? names[value] : "unknown";
}

void SceneColor::dumpRules(nlohmann::json& out) const {
    GameFrame::dumpRules(out);
    out["status"] = statusName(status);
    out["numColor"] = numColor;
    out["board"] = gridColumns(board);
    out["marks"] = gridColumns(marks);
    out["idTouch"] = idTouch;
    out["pointTouchStart"] = {pointTouchStart.x, pointTouchStart.y};
    out["indexColorLast"] = indexColorLast;
    out["timeBegin"] = timeBegin;
    out["timeEat"] = timeEat;
}

std::string SceneColor::findBoardMismatch() const {
    return findMismatch(arrItems, board);
}

void SceneColor::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems);
    for (int x = 0; x < colourfield::kSize; ++x) {
        for (int y = 0; y < colourfield::kSize; ++y) {
            out["arrItems"][x][y]["place"] = placeName({x, y});
        }
    }
}

std::unique_ptr<BoardKeys> SceneColor::makeBoardKeys() {
    // From the middle of the field, a little further than a swipe must go.
    constexpr float kSwipe = 100.0f;
    // Counting from 0, the middle of n columns is (n - 1) / 2; dividing by 2.0f keeps the half
    // that an even count gives.
    auto keys = std::make_unique<GestureKeys>(
        engine::Vec2(boards::colour.centreX((boards::colour.columns - 1) / 2.0f),
                     boards::colour.centreY((boards::colour.rows - 1) / 2.0f)));
    keys->bind({engine::KeyCode::Left}, {-kSwipe, 0.0f});
    keys->bind({engine::KeyCode::Right}, {kSwipe, 0.0f});
    keys->bind({engine::KeyCode::Down}, {0.0f, -kSwipe});
    keys->bind({engine::KeyCode::Up}, {0.0f, kSwipe});
    return keys;
}
