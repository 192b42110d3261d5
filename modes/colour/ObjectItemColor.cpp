#include "modes/colour/ObjectItemColor.h"

#include "engine/action/CallFunc.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "modes/colour/rules/ColourField.h"

#include <memory>
#include <utility>

const char* const ObjectItemColor::fileItemColor[4] = {
    "color/1.png",
    "color/2.png",
    "color/3.png",
    "color/4.png",
};

namespace {

constexpr int kZCell = 2;
constexpr float kBorderScale = 0.5f;
constexpr float kTinyScale = 0.01f;
constexpr float kGrowSeconds = 0.4f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kShrinkSeconds = 0.3f;

} // namespace

ObjectItemColor* ObjectItemColor::create(engine::Node* parent) {
    auto cell = std::make_unique<ObjectItemColor>();
    cell->setTexture(fileItemColor[0]);
    cell->nodeParent = parent;
    cell->setVisible(false);
    return parent->addChild(std::move(cell), kZCell);
}

void ObjectItemColor::setScaleType(BoardPoint p) {
    isShow = !colourfield::isCorner(p);
    scaleItem = colourfield::isFullSize(p) ? 1.0f : kBorderScale;
    setVisible(false);
    setScale(scaleItem);
}

void ObjectItemColor::setTypeItem(int t) {
    stopAllActions();
    indexColor = t;
    if (t < 0) {
        setVisible(false);
    } else {
        setVisible(isShow);
        setTexture(fileItemColor[t]);
    }
    setScale(scaleItem);
}

void ObjectItemColor::setActionStart(int t) {
    setTypeItem(t);
    setScale(kTinyScale);
    runAction(engine::EaseBounceOut::create(engine::ScaleTo::create(kGrowSeconds, scaleItem)));
}

void ObjectItemColor::setTypeWithMove(int t, engine::Vec2 from, engine::Vec2 to) {
    setTypeItem(t);
    setPosition(from);
    runAction(engine::MoveTo::create(kSlideSeconds, to));
}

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
