// The gestures of the jewel scene. One finger at a time is followed, from a
// touch that begins while the piece falls freely: sideways it shifts the
// piece a column for every 80 pixels it travels beyond its last step (a
// blocked step still counts), down more than 80 pixels it drops the piece
// unless it has shifted it, and lifted within 10 pixels of where it went
// down it cycles the piece's colours. The veil guard (GameFrame) keeps every
// touch off the well while an overlay is up.
#include "app/ControlAudio.h"
#include "engine/core/Touch.h"
#include "modes/jewel/ObjectJewelMove.h"
#include "modes/jewel/SceneJewelry.h"

#include <cmath>

namespace {

// Design pixels a finger travels for one column step or a drop.
constexpr float kStep = 80.0f;
// How far from its start a finger may lift and still be a tap.
constexpr float kTapSlack = 10.0f;

} // namespace

bool SceneJewelry::onTouchBegan(engine::Touch* touch) {
    if (idTouch == -1 && status == statusTouch) {
        idTouch = touch->getId();
        isMoveSide = false;
        pointTouchStart = touch->getLocation();
        pointTouchLast = pointTouchStart;
    }
    return true;
}

void SceneJewelry::onTouchMoved(engine::Touch* touch) {
    if (status != statusTouch) {
        idTouch = -1;
        return;
    }
    if (touch->getId() != idTouch) {
        return;
    }
    const engine::Vec2 p = touch->getLocation();
    const BoardPoint at = jewelMove->pointMove;
    int side = 0;
    if (p.x - pointTouchLast.x > kStep) {
        pointTouchLast.x += kStep;
        side = 1;
    } else if (p.x - pointTouchLast.x < -kStep) {
        pointTouchLast.x -= kStep;
        side = -1;
    } else if (p.y - pointTouchLast.y < -kStep && !isMoveSide) {
        sendStatusFast();
        idTouch = -1;
        return;
    }
    const BoardPoint to{at.column + side, at.row};
    if (side != 0 && isCanMovePoint(to)) {
        isMoveSide = true;
        setLocationObjectMove(to);
    }
}

void SceneJewelry::onTouchEnded(engine::Touch* touch) {
    if (status != statusTouch) {
        idTouch = -1;
        return;
    }
    if (touch->getId() != idTouch) {
        return;
    }
    idTouch = -1;
    const engine::Vec2 p = touch->getLocation();
    if (!isMoveSide && std::fabs(p.x - pointTouchStart.x) <= kTapSlack &&
        std::fabs(p.y - pointTouchStart.y) <= kTapSlack) {
        ControlAudio::runSoundBack();
        jewelMove->refreshJewel();
    }
}

void SceneJewelry::cancelTouch(int id) {
    if (id == idTouch) {
        idTouch = -1;
    }
}
