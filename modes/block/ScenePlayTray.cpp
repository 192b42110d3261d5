// The tray and the drag: dealing the three pieces, following a finger with
// the piece and its shadow, the line preview, and the release.
#include "app/ControlAudio.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "frame/GameRandom.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"
#include "modes/block/rules/ShapeFit.h"

using namespace blocklayout;

// Makes a piece and a shadow for each slot, then deals them. The shadow is a second ObjectMoves at
// the board's z-order, hidden until the dragged piece is over a place where it fits.
void ScenePlay::initItemTouch() {
    indexTouch = -1;
    idTouch = -1;
    for (int slot = 0; slot < 3; ++slot) {
        arrItemTouch[slot] = ObjectMoves::create(this);
        arrItemTouch[slot]->setLocationStart(slot);
        ObjectMoves* shadow = ObjectMoves::create(this);
        shadow->setLocalZOrder(kZBoard);
        shadow->setVisible(false);
        arrItemShadow[slot] = shadow;
    }
    refreshItemTouch();
}

void ScenePlay::refreshItemTouch() {
    for (int slot = 0; slot < 3; ++slot) {
        int shape = GameRandom::draw(numTypeMax);
        int colour = GameRandom::draw(kColourCount);
        arrItemTouch[slot]->setType(shape, colour, false);
        arrItemShadow[slot]->setType(shape, colour, true);
        arrItemShadow[slot]->setVisible(false);
    }
}

// Closes the gap a played piece leaves. An empty slot takes over the piece of the next slot, and
// slot 2 gets a new one from kDealFrom. With slot 0 played, slot 0 takes the piece of slot 1, slot
// 1 that of slot 2, and slot 2 the new deal.
void ScenePlay::loadNextItemTouch() {
    for (int slot = 0; slot < 3; ++slot) {
        ObjectMoves* piece = arrItemTouch[slot];
        if (piece->isVisible()) {
            continue;
        }
        // Both draws happen for every empty slot, used or not, so the
        // sequence of deals does not depend on which slot was played.
        int shape = GameRandom::draw(numTypeMax);
        int colour = GameRandom::draw(kColourCount);
        if (slot < 2) {
            ObjectMoves* next = arrItemTouch[slot + 1];
            piece->setMoveNewTurn(next->getIndexShape(), next->getIndexColor(), false,
                                  next->getPosition());
            // Hiding it makes the next pass of the loop treat that slot as the empty one.
            next->setVisible(false);
        } else {
            piece->setMoveNewTurn(shape, colour, false, kDealFrom);
        }
        // The shadow must follow the piece's new shape, because onTouchMoved reads the shape for
        // the line preview from the shadow.
        arrItemShadow[slot]->setType(piece->getIndexShape(), piece->getIndexColor(), true);
        arrItemShadow[slot]->setVisible(false);
    }
}

bool ScenePlay::isShapeSame(Vec2 cell, int shape) const {
    return shapeFits(board.shown, ObjectItems::arrShape[shape], placeOf(cell));
}

bool ScenePlay::isStopMove(Vec2 cell) const {
    return isShapeSame(cell, arrItemTouch[indexTouch]->getIndexShape());
}

// Writes pointStop only on a fit; placePiece later takes the landing place from it.
bool ScenePlay::isStopMoveAuto(Vec2 cell) {
    if (!isStopMove(cell)) {
        return false;
    }
    pointStop = cell;
    return true;
}

// Paints the blocks of the lines this drop would complete in the held piece's colour. The old
// preview goes first, otherwise the lines of the previous cell would keep that colour. Places that
// show nothing are skipped.
void ScenePlay::loadItemShadow(Vec2 cell, int shape) {
    clearDataShadowEat();
    int colour = arrItemTouch[indexTouch]->getIndexColor();
    auto skin = [&](bool isColumn, int line) {
        for (int j = 0; j < kBoardSize; ++j) {
            BoardPoint place = isColumn ? BoardPoint{line, j} : BoardPoint{j, line};
            if (board.shown(place)) {
                arrItems[place.column][place.row]->statusEatting(colour);
            }
        }
    };
    CompletedLines lines =
        linesCompletedBy(board.shown, ObjectItems::arrShape[shape], placeOf(cell));
    for (int c : lines.columns) {
        skin(true, c);
    }
    for (int r : lines.rows) {
        skin(false, r);
    }
}

void ScenePlay::clearDataShadowEat() {
    for (auto& column : arrItems) {
        for (ObjectItems* cell : column) {
            if (cell->isVisible()) {
                cell->statusNornal();
            }
        }
    }
}

// The lowest slot wins where pieces overlap; -1 means that no visible piece is under the point.
int ScenePlay::slotAt(Vec2 location) const {
    for (int slot = 0; slot < 3; ++slot) {
        const ObjectMoves* piece = arrItemTouch[slot];
        if (piece->isVisible() && piece->getBoundingBox().containsPoint(location)) {
            return slot;
        }
    }
    return -1;
}

void ScenePlay::grabPiece(int slot, const engine::Touch* touch) {
    idTouch = touch->getId();
    indexTouch = slot;
    // Forgetting the last drag's cell makes the first move draw the shadow and preview even over
    // that same cell.
    pointShadow.reset();
    // Fixed for the whole drag: the move and the release both add this lift, so the piece lands
    // where its shadow was shown.
    liftTouch = touch->isMouse() ? ObjectMoves::liftAbovePointer : ObjectMoves::liftAboveFinger;
    isDragMoved = false;
    ObjectMoves* piece = arrItemTouch[slot];
    piece->setTouchBegan(touch->getLocation(), liftTouch);
    ObjectMoves* shadow = arrItemShadow[slot];
    if (!shadow->isVisible()) {
        shadow->setScale(1.0f);
        shadow->setPosition(piece->getPosition());
    }
}

// Returns true only when a piece has been taken. One finger drags at a time: while idTouch is set,
// another touch is refused. With the pause menu up, a touch closes the menu and takes nothing.
bool ScenePlay::onTouchBegan(engine::Touch* touch) {
    if (isGameLose) {
        idTouch = -1;
        return false;
    }
    if (isPauseShown()) {
        // A piece another finger still holds would be left hanging over the
        // board with its shadow: it goes home.
        if (idTouch != -1) {
            dropDrag();
        }
        hiddenPause();
        return false;
    }
    if (idTouch != -1) {
        return false;
    }
    checkGameOver();
    Vec2 location = touch->getLocation();
    ObjectMoves* middle = arrItemTouch[1];
    if (isTutorial && middle->isVisible() && middle->getBoundingBox().containsPoint(location)) {
        layerDim->setVisible(false);
        // The middle piece is taken even if another lies under the finger.
        bool shadowShown = arrItemShadow[1]->isVisible();
        grabPiece(1, touch);
        if (!shadowShown) {
            return true;
        }
    }
    int slot = slotAt(location);
    if (slot < 0) {
        return false;
    }
    grabPiece(slot, touch);
    return true;
}

void ScenePlay::onTouchMoved(engine::Touch* touch) {
    if (touch->getId() != idTouch) {
        return;
    }
    noteDragTravel(touch);
    Vec2 location = touch->getLocation();
    Vec2 p(location.x, location.y + liftTouch);
    Vec2 cell = ObjectItems::referenceToMatrixPoint(p);
    arrItemTouch[indexTouch]->setPosition(p);
    ObjectMoves* shadow = arrItemShadow[indexTouch];
    if (isStopMoveAuto(cell)) {
        if (pointShadow != cell) {
            pointShadow = cell;
            shadow->setVisible(true);
            shadow->setPosition(ObjectItems::convertToPointGame(cell));
            loadItemShadow(cell, shadow->getIndexShape());
        }
        return;
    }
    if (pointShadow != cell) {
        clearDataShadowEat();
    }
    shadow->setVisible(false);
    // Recorded for a misfit too. If the piece fits on (3, 3), moves to (3, 4) where it does not
    // and comes back, pointShadow is (3, 4) on the return, so the shadow and preview are drawn
    // again.
    pointShadow = cell;
}

void ScenePlay::onTouchEnded(engine::Touch* touch) {
    if (touch->getId() != idTouch) {
        return;
    }
    // Let go before the piece is placed: if the placement ends the game, displayGameLose would
    // otherwise see a piece still held and call dropDrag. indexTouch stays, as the code below
    // needs the slot.
    idTouch = -1;
    ObjectMoves* piece = arrItemTouch[indexTouch];
    if (arrItemShadow[indexTouch]->isVisible()) {
        arrItemShadow[indexTouch]->setVisible(false);
    }
    if (isPauseShown()) {
        clearDataShadowEat();
        piece->setLocationBegin();
        piece->setVisible(true);
        ControlAudio::runSoundBack();
        return;
    }
    Vec2 location = touch->getLocation();
    pointDrop = ObjectItems::referenceToMatrixPoint({location.x, location.y + liftTouch});
    clearDataShadowEat();
    pointBonus = location;
    // A click on a piece is not a move: placed, it would land where the
    // player never pointed (a lift above where the click was).
    if (noteDragTravel(touch) && isStopMoveAuto(pointDrop)) {
        placePiece();
        return;
    }
    if (isTutorial) {
        layerDim->setVisible(true);
    }
    piece->setTouchEnded();
    ControlAudio::runSoundBack();
}

// Compares squares, so no root is needed. The flag stays set for the rest of the drag: a piece
// carried away and back to its start still counts as moved.
bool ScenePlay::noteDragTravel(const engine::Touch* touch) {
    Vec2 travel = touch->getLocation() - touch->getStartLocation();
    if (travel.x * travel.x + travel.y * travel.y >
        ObjectMoves::clickTravel * ObjectMoves::clickTravel) {
        isDragMoved = true;
    }
    return isDragMoved;
}

// The order matters. createWithShape reads the piece before checkGameOver refills its slot, hiding
// the piece marks that slot as empty for the refill, and lines are cleared before the check so
// that the freed places count.
void ScenePlay::placePiece() {
    // pointStop is the anchor, mask cell (2, 2), while createWithShape wants cell (0, 0): a drop
    // on (4, 7) gives the origin (2, 5).
    Vec2 origin = pointStop - Vec2(2.0f, 2.0f);
    ObjectMoves* piece = arrItemTouch[indexTouch];
    if (isTutorial) {
        createWithShape(origin);
        piece->setVisible(false);
        callEatingItems();
        checkGameOver();
        removeTutorial();
        return;
    }
    piece->setVisible(false);
    createWithShape(origin);
    callEatingItems();
    checkGameOver();
    // Bombs count down last, so one that went with a full line no longer ticks. A new bomb
    // replaces a block and takes no free place, so it does not change which pieces fit.
    updateFontsBomb();
}

// Ends a drag without placing anything: the visible pieces, held or not, are sent back to their
// start.
void ScenePlay::dropDrag() {
    idTouch = -1;
    // The lines the held piece would have completed must not keep its colour.
    clearDataShadowEat();
    for (ObjectMoves* piece : arrItemTouch) {
        if (piece->isVisible()) {
            piece->setLocationBegin();
        }
    }
    for (ObjectMoves* shadow : arrItemShadow) {
        shadow->setVisible(false);
    }
}
