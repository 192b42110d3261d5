/*
 * Gives the shared CellSprite the pop mode's look and adds the moves and the pop of its own. One
 * constant look record feeds both the base constructor and the first picture in create. A delayed
 * slide first sets the colour, which stops earlier actions, then places the cell and queues its
 * new ones. A dying cell hides and hands over to the base's burst.
 */
#include "modes/pop/ObjectItemPop.h"

#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

#include <nlohmann/json.hpp>

namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr float kWobbleSeconds = 0.1f;
constexpr float kDelayUnitSeconds = 0.015f;

constexpr CellSprite::Look kLook{.pictures = cellpictures::kBalls,
                                 .colours = ObjectItemPop::kColours,
                                 .z = 2,
                                 .slideSeconds = kSlideSeconds,
                                 .typeStopsMoves = true};

} // namespace

ObjectItemPop* ObjectItemPop::create(engine::Node* parent) {
    return addHidden<ObjectItemPop>(parent, 0, kLook.pictures[0]);
}

ObjectItemPop::ObjectItemPop() : CellSprite(kLook) {}

ObjectItemPop::~ObjectItemPop() = default;

void ObjectItemPop::setTypeWithMoveDelay(int t, engine::Vec2 from, engine::Vec2 to, float d) {
    setTypeItem(t);
    setPosition(from);
    // The cell waits in view at its start place; with d = 10 that lasts 0.15 s. The last scale is
    // exactly 1, so the wobble leaves no distortion.
    runAction(engine::Sequence::create(engine::DelayTime::create(d * kDelayUnitSeconds),
                                       engine::MoveTo::create(kSlideSeconds, to),
                                       engine::ScaleTo::create(kWobbleSeconds, 0.9f, 1.1f),
                                       engine::ScaleTo::create(kWobbleSeconds, 1.05f, 0.95f),
                                       engine::ScaleTo::create(kWobbleSeconds, 1.0f, 1.0f)));
}

void ObjectItemPop::callDead() {
    setVisible(false);
    startBurst();
}

void ObjectItemPop::dumpCell(nlohmann::json& entry) const {
    CellSprite::dumpCell(entry);
    entry["tag"] = getTag();
}
