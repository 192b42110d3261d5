/*
 * Shows a board cell's colour, slides the cell to its place and plays its burst, whose sprite,
 * frame and time stay in the cell between calls.
 */
#include "modes/kit/CellSprite.h"

#include "engine/action/MoveTo.h"
#include "frame/CellEffect.h"

#include <cassert>
#include <nlohmann/json.hpp>

namespace {

constexpr int kBurstZ = 4;
constexpr float kBurstFrameSeconds = 0.06f;

// Only the frame table is shared; the effect itself is built anew for each call.
CellEffect burstOf(CellSprite& cell) {
    static const CellEffect::Frames frames{cellpictures::kBurst, 7, kBurstFrameSeconds};
    return CellEffect(frames, cell.spriteDead, cell.indexDead, cell.timeDead);
}

} // namespace

void CellSprite::setType(int t) {
    assert(t < look_.colours);
    if (look_.typeStopsMoves) {
        stopAllActions();
    }
    indexColor = t;
    if (t < 0) {
        setVisible(false);
        return;
    }
    setTexture(pictureOf(t));
    setVisible(true);
}

void CellSprite::setTypeWithMove(int t, engine::Vec2 from, engine::Vec2 to) {
    // Has to come first: with typeStopsMoves set it stops running actions, which would end the
    // slide started below.
    setType(t);
    setPosition(from);
    runAction(engine::MoveTo::create(look_.slideSeconds, to));
}

void CellSprite::updateSchedule(float dt) {
    burstOf(*this).step(dt);
}

void CellSprite::dumpCell(nlohmann::json& entry) const {
    entry["indexColor"] = indexColor;
    entry["visible"] = isVisible();
}

void CellSprite::startBurst() {
    burstOf(*this).start(*nodeParent, getPosition(), kBurstZ);
}
