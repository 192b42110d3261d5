#include "modes/block/BlockKeys.h"

#include "frame/KeyboardLayer.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"
#include "modes/common/BoardGeometry.h"

#include <nlohmann/json.hpp>

namespace {

using engine::KeyCode;
using engine::Vec2;

// Three rows below the board: no piece fits with its anchor there.
constexpr float kOffBoardRow = -3.0f;

} // namespace

BlockKeys::BlockKeys(const ScenePlay& scene)
    : scene_(scene), cursor_{blocklayout::kBoardSize, blocklayout::kBoardSize, 4, 4} {}

int BlockKeys::heldSlot() const {
    if (!keys_ || !keys_->isFingerDown() || ScenePlay::idTouch != KeyboardLayer::kDragId) {
        return -1;
    }
    return scene_.indexTouch;
}

Vec2 BlockKeys::fingerOver(Vec2 cell) const {
    return ObjectItems::convertToPointGame(cell) - Vec2(0.0f, ObjectMoves::liftAboveFinger);
}

bool BlockKeys::press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) {
    keys_ = &keys;
    const int digit = press.modifiers == 0 ? engine::digitOf(press.key) : -1;
    if (digit >= 1 && digit <= 3) {
        pick(digit - 1, keys);
        return true;
    }
    if (press.is(KeyCode::Delete)) {
        putBack(keys);
        return true;
    }
    if (press.is(KeyCode::Enter) || press.is(KeyCode::Space)) {
        if (keys.isFingerDown()) {
            keys.fingerUp(fingerOver(cursor_.cell()));
        }
        return true;
    }
    GridCursor moved = cursor_;
    if (!moved.move(press)) {
        return false;
    }
    // An arrow that brings the cursor back shows where it was.
    if (shown) {
        cursor_ = moved;
        if (heldSlot() >= 0) {
            keys.fingerMove(fingerOver(cursor_.cell()));
        }
    }
    return true;
}

void BlockKeys::pick(int slot, KeyboardLayer& keys) {
    const int held = heldSlot();
    if (keys.isFingerDown()) {
        putBack(keys);
    }
    if (held == slot) {
        return;
    }
    // Where a finger would touch the piece: where it is drawn, or the empty
    // slot's place.
    const ObjectMoves* piece = scene_.arrItemTouch[slot];
    keys.fingerDown(piece->isVisible() ? piece->getPosition() : ObjectMoves::slotPosition(slot));
    if (ScenePlay::idTouch == KeyboardLayer::kDragId) {
        keys.fingerMove(fingerOver(cursor_.cell()));
    } else {
        // Refused (no piece there, another finger drags, the game is lost):
        // the finger lifts where it went down.
        keys.fingerUp(ObjectMoves::slotPosition(slot));
    }
}

void BlockKeys::putBack(KeyboardLayer& keys) {
    // Let go where it cannot fit: it flies back from where it hovers.
    keys.fingerUp(fingerOver({cursor_.cell().x, kOffBoardRow}));
}

void BlockKeys::letGo(KeyboardLayer& keys) {
    if (keys.isFingerDown()) {
        putBack(keys);
    }
}

std::optional<CellMark> BlockKeys::cursorCell() const {
    return CellMark{ObjectItems::convertToPointGame(cursor_.cell()), boards::block.pitch};
}

void BlockKeys::describe(nlohmann::json& out) const {
    out["cell"] = {cursor_.column, cursor_.row};
    out["heldSlot"] = heldSlot();
}
