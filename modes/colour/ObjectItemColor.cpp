/*
 * Shows one cell of the colour grid and animates its arrival and removal. setScaleType settles
 * from the grid place whether the cell may show and at what scale it rests, so it has to run
 * before a colour is set; the later calls work from those two values. Dealing grows the cell to
 * its resting scale, and removal shrinks it and then reports back to the caller.
 */
#include "modes/colour/ObjectItemColor.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "modes/colour/rules/ColourField.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace {

constexpr const char* kPictures[4] = {
    "color/1.png",
    "color/2.png",
    "color/3.png",
    "color/4.png",
};

constexpr float kBorderScale = 0.5f;
constexpr float kTinyScale = 0.01f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

constexpr CellSprite::Look kLook{.pictures = kPictures,
                                 .colours = 4,
                                 .z = 2,
                                 .slideSeconds = kSlideSeconds,
                                 .typeStopsMoves = true};

} // namespace

ObjectItemColor* ObjectItemColor::create(engine::Node* parent) {
    return addHidden<ObjectItemColor>(parent, -1, kPictures[0]);
}

ObjectItemColor::ObjectItemColor() : CellSprite(kLook) {}

void ObjectItemColor::setScaleType(BoardPoint p) {
    isShow = !colourfield::isCorner(p);
    scaleItem = colourfield::isFullSize(p) ? 1.0f : kBorderScale;
    setVisible(false);
    setScale(scaleItem);
}

// A colour does not make a corner visible, because isShow decides. Restoring the scale matters
// after setItemEat, which leaves the cell at kTinyScale.
void ObjectItemColor::setType(int t) {
    CellSprite::setType(t);
    if (t >= 0) {
        setVisible(isShow);
    }
    setScale(scaleItem);
}

void ObjectItemColor::setActionStart(int t) {
    setTypeItem(t);
    // Has to follow setTypeItem, which puts the cell at its resting scale.
    setScale(kTinyScale);
    runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kGrowSeconds, scaleItem)));
}

// The mark goes at once, but the colour stays until the shrinking ends. The cell is already empty
// and hidden when emptied is called, so the caller can bring its own data into line there.
void ObjectItemColor::setItemEat(std::function<void()> emptied) {
    isEat = false;
    runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::ScaleTo::create(kShrinkSeconds, kTinyScale)),
        engine::CallFunc::create([this, emptied = std::move(emptied)] {
            indexColor = -1;
            setVisible(false);
            if (emptied) {
                emptied();
            }
        })));
}

void ObjectItemColor::dumpCell(nlohmann::json& entry) const {
    CellSprite::dumpCell(entry);
    entry["isEat"] = isEat;
    entry["isShow"] = isShow;
    entry["scaleItem"] = scaleItem;
    entry["scale"] = getScale();
}
