/*
 * Builds a tray piece out of cell sprites and moves it between its slot and the player's finger.
 * setType rebuilds the children from the shape table and puts the piece at the slot held in
 * indexLocation, so the slot has to be set first. The motion methods stop running actions before
 * they start, which lets a drag interrupt a slide and a release interrupt a drag. actionGameover
 * relies on the consecutive tags that setType hands out.
 */
#include "modes/block/ObjectMoves.h"

#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "modes/block/ObjectItems.h"

// Separate from the theme of the board cells; both need the same value for a piece to look like
// the blocks it becomes.
int ObjectMoves::varScreen = 0;

namespace {

constexpr int kZPiece = 4;
constexpr float kCellPitch = 66.0f;
// Centre of grid column or row 0 inside the container. Index 2 lands on 66 * 2 + 32 = 164, half of
// the 328-pixel side.
constexpr float kCellOffset = 32.0f;
// The container is five cells square, so its centre is the anchor cell's.
constexpr float kContainerSide = 328.0f;
constexpr uint8_t kShadowOpacity = 100;
// At tray scale a container is about 179 pixels wide (328 * 6 / 11), so neighbouring pieces just
// fit without overlapping. The slots stand at x = 204, 384 and 564.
constexpr float kSlotPitch = 180.0f;
constexpr engine::Vec2 kFirstSlot{204.0f, 220.0f};
constexpr float kSlideSecondsPerSlot = 0.3f;
constexpr float kFlyBackSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.2f;

} // namespace

engine::Vec2 ObjectMoves::slotPosition(int slot) {
    return {kSlotPitch * static_cast<float>(slot) + kFirstSlot.x, kFirstSlot.y};
}

ObjectMoves* ObjectMoves::create(engine::Node* parent) {
    auto piece = std::make_unique<ObjectMoves>();
    piece->setTexture("img/b.png");
    // The cells are laid out for this size whatever the picture's, and the
    // tray's hit test uses it, so the game plays even without the picture.
    piece->setContentSize({kContainerSide, kContainerSide});
    return parent->addChild(std::move(piece), kZPiece);
}

ObjectMoves::ObjectMoves() = default;

ObjectMoves::~ObjectMoves() = default;

void ObjectMoves::setType(int shape, int colour, bool translucent) {
    indexShape = shape;
    indexColor = colour;
    setVisible(true);
    // Also resets the scale to tray size, so a caller that wants the piece at board size must
    // scale it afterwards.
    setLocationBegin();
    removeAllChildren();
    const char* image = ObjectItems::arrFileItems[7 * varScreen + colour];
    // Tags count only the set cells, without gaps. Shape 3 yields tags 0, 1 and 2 at (98, 164),
    // (164, 164) and (164, 230).
    int tag = 0;
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (!ObjectItems::arrShape[shape][x][y]) {
                continue;
            }
            auto cell = engine::Sprite::create(image);
            cell->setPosition(kCellPitch * static_cast<float>(x) + kCellOffset,
                              kCellPitch * static_cast<float>(y) + kCellOffset);
            if (translucent) {
                cell->setOpacity(kShadowOpacity);
            }
            addChild(std::move(cell), 0, tag++);
        }
    }
}

void ObjectMoves::setLocationStart(int slot) {
    indexLocation = slot;
    setLocationBegin();
}

void ObjectMoves::setLocationBegin() {
    setScale(scaleTray);
    setPosition(slotPosition(indexLocation));
}

void ObjectMoves::setMoveNewTurn(int shape, int colour, bool translucent, engine::Vec2 from) {
    setType(shape, colour, translucent);
    // An unfinished slide or fly-back would otherwise keep pulling the piece away from its new
    // start. The position is set after setType, which has just placed the piece on its slot.
    stopAllActions();
    setPosition(from);
    setScale(scaleTray);
    // Slot 0 takes 0.3 s and slot 2 takes 0.9 s, so pieces dealt together arrive one after the
    // other.
    float seconds = kSlideSecondsPerSlot * static_cast<float>(indexLocation) + kSlideSecondsPerSlot;
    runAction(engine::MoveTo::create(seconds, slotPosition(indexLocation)));
}

void ObjectMoves::setTouchBegan(engine::Vec2 point, float lift) {
    stopAllActions();
    setPosition(point.x, point.y + lift);
    setScale(1.0f);
}

void ObjectMoves::setTouchEnded() {
    stopAllActions();
    runAction(
        engine::Spawn::create(engine::MoveTo::create(kFlyBackSeconds, slotPosition(indexLocation)),
                              engine::ScaleTo::create(kFlyBackSeconds, scaleTray)));
}

void ObjectMoves::actionGameover() {
    // Works because the tags run from 0 to the child count minus one; a shape without cells simply
    // has nothing to blink.
    int count = static_cast<int>(getChildrenCount());
    for (int tag = 0; tag < count; ++tag) {
        if (engine::Node* cell = getChildByTag(tag)) {
            cell->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeIn::create(kBlinkSeconds), engine::FadeOut::create(kBlinkSeconds))));
        }
    }
}
