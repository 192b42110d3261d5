/*
 * Shows one board place as a sprite and plays its pop on a second sprite, so the cell can be
 * hidden or given a new colour while the pop frames run. The setType methods restart the cell
 * through setTypeItem and then add a slide where one is wanted. callDead starts the pop and
 * updateSchedule steps it; both read a non-null spriteDead as the sign that a pop is playing.
 */
#include "modes/pop/ObjectItemPop.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

#include <memory>

namespace {

constexpr int kCellZ = 2;
constexpr int kPopZ = 4;
constexpr float kSlideSeconds = 0.2f;
constexpr float kWobbleSeconds = 0.1f;
constexpr float kDelayUnitSeconds = 0.015f;
constexpr float kPopFrameSeconds = 0.06f;

} // namespace

const char* const ObjectItemPop::fileItemPop[kColours] = {
    "pop/1.png", "pop/2.png", "pop/3.png", "pop/4.png", "pop/5.png", "pop/6.png",
};

const char* const ObjectItemPop::arrFilePopDead[kPopFrames] = {
    "par/1.png", "par/2.png", "par/3.png", "par/4.png", "par/5.png", "par/6.png", "par/7.png",
};

ObjectItemPop* ObjectItemPop::create(engine::Node* parent) {
    auto cell = std::make_unique<ObjectItemPop>();
    cell->setTexture(fileItemPop[0]);
    cell->setVisible(false);
    cell->nodeParent = parent;
    return parent->addChild(std::move(cell), kCellZ);
}

ObjectItemPop::ObjectItemPop() = default;

ObjectItemPop::~ObjectItemPop() = default;

void ObjectItemPop::setTypeItem(int t) {
    setVisible(true);
    stopAllActions();
    indexColor = t;
    setTexture(fileItemPop[t]);
}

void ObjectItemPop::setTypeWithMove(int t, engine::Vec2 from, engine::Vec2 to) {
    // This comes first because it stops running actions; after runAction it would cancel the new
    // slide.
    setTypeItem(t);
    setPosition(from);
    runAction(engine::MoveTo::create(kSlideSeconds, to));
}

void ObjectItemPop::setTypeWithMoveDelay(int t, engine::Vec2 from, engine::Vec2 to, float d) {
    setTypeItem(t);
    setPosition(from);
    // With d = 10 the cell waits 0.15 s, slides for 0.2 s and wobbles for 0.3 s, 0.65 s in all.
    runAction(engine::Sequence::create(engine::DelayTime::create(d * kDelayUnitSeconds),
                                       engine::MoveTo::create(kSlideSeconds, to),
                                       engine::ScaleTo::create(kWobbleSeconds, 0.9f, 1.1f),
                                       engine::ScaleTo::create(kWobbleSeconds, 1.05f, 0.95f),
                                       engine::ScaleTo::create(kWobbleSeconds, 1.0f, 1.0f)));
}

void ObjectItemPop::callDead() {
    setVisible(false);
    if (spriteDead) {
        return;
    }
    indexDead = 0;
    timeDead = 0.0f;
    auto frame = engine::Sprite::create(arrFilePopDead[0]);
    frame->setPosition(getPosition());
    spriteDead = nodeParent->addChild(std::move(frame), kPopZ);
}

void ObjectItemPop::updateSchedule(float dt) {
    if (!spriteDead) {
        return;
    }
    timeDead += dt;
    if (!(timeDead > kPopFrameSeconds)) {
        return;
    }
    // Subtracting keeps the overshoot: at 0.07 s, 0.01 s counts toward the next frame.
    timeDead -= kPopFrameSeconds;
    indexDead += 1;
    if (indexDead < kPopFrames) {
        spriteDead->setTexture(arrFilePopDead[indexDead]);
    } else {
        spriteDead->removeFromParentAndCleanup(true);
        // The parent owned the sprite, so the pointer must go with it; left set, it would also
        // block the next callDead.
        spriteDead = nullptr;
    }
}
