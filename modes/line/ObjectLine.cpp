/*
 * Shows one place of the line board as nothing, a pulsing small ball, a still full ball or a
 * pulsing selected one. Each change of state sets statusItem and stops the running actions,
 * because a pulse repeats forever and would go on changing the scale in the next state. An eaten
 * ball's burst is a separate sprite on the parent, so the cell is free for a new ball at once.
 */
#include "modes/line/ObjectLine.h"

#include "engine/action/EaseBounceIn.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"

#include <memory>
#include <nlohmann/json.hpp>

const char* const ObjectLine::arrFileSymbols[6] = {
    "line/symbol1.png", "line/symbol2.png", "line/symbol3.png",
    "line/symbol4.png", "line/symbol5.png", "line/symbol6.png",
};

namespace {

// Above the cells, which have z 1, and below the scene's ghosts and rolling ball at 4 and 5.
constexpr int kZBurst = 3;

constexpr CellSprite::Look kLook{.pictures = cellpictures::kBalls, .colours = 6, .z = 1};

} // namespace

ObjectLine* ObjectLine::create(engine::Node* parent, int type) {
    return addHidden<ObjectLine>(parent, type, arrFileItems[type]);
}

ObjectLine::ObjectLine() : CellSprite(kLook) {}

void ObjectLine::showSymbol(bool shown) {
    if (!shown) {
        if (spriteSymbol) {
            spriteSymbol->setVisible(false);
        }
        return;
    }
    if (!spriteSymbol) {
        spriteSymbol = addChild(engine::Sprite::create(arrFileSymbols[indexColor]));
    }
    // The symbol may have been made for an earlier ball of another colour, so its picture is set
    // at each showing.
    spriteSymbol->setTexture(arrFileSymbols[indexColor]);
    engine::Size size = getContentSize();
    spriteSymbol->setPosition(size.width / 2.0f, size.height / 2.0f);
    spriteSymbol->setVisible(true);
}

void ObjectLine::itemSendMax(int type) {
    statusItem = statusMax;
    showSymbol(false);
    stopAllActions();
    setType(type);
    // A stopped pulse leaves the scale wherever it was, for example 0.47, so a full ball needs it
    // reset.
    setScale(1.0f);
}

void ObjectLine::itemSendMin(int type) {
    statusItem = statusMin;
    stopAllActions();
    setType(type);
    // Comes after setType, as showSymbol picks the picture by indexColor.
    showSymbol(true);
    setScale(0.4f);
    runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::EaseBounceOut::create(engine::ScaleTo::create(0.2f, 0.5f)),
                                 engine::ScaleTo::create(0.1f, 0.4f))));
}

// Leaves the scale as it is; itemSendMin and itemSendMax set their own when the place fills again.
void ObjectLine::itemSendNull() {
    statusItem = statusNull;
    showSymbol(false);
    stopAllActions();
    setVisible(false);
}

void ObjectLine::itemSendChoose() {
    if (statusItem != statusMax) {
        return;
    }
    setScale(1.0f);
    statusItem = statusChoose;
    stopAllActions();
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::ScaleTo::create(0.1f, 1.1f)),
        engine::EaseBounceOut::create(engine::ScaleTo::create(0.1f, 0.9f)))));
}

void ObjectLine::itemEat() {
    statusItem = statusNull;
    auto burst = engine::Sprite::create(getFileName());
    burst->setPosition(getPosition());
    // `burst` is empty once moved into the parent, so the actions go through the pointer addChild
    // returns.
    engine::Node* shown = nodeParent->addChild(std::move(burst), kZBurst);
    shown->runAction(
        engine::Sequence::create(engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1.2f)),
                                 engine::EaseBounceIn::create(engine::ScaleTo::create(0.3f, 0.01f)),
                                 engine::RemoveSelf::create()));
    showSymbol(false);
    stopAllActions();
    setVisible(false);
}

void ObjectLine::dumpCell(nlohmann::json& entry) const {
    CellSprite::dumpCell(entry);
    entry["statusItem"] = statusItem;
}
