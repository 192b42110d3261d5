/*
 * Shows one jewel and plays its vanishing effect. setType picks the picture and the visibility,
 * runActionEat hides the jewel and puts a separate effect sprite in its place, and updateSchedule
 * steps that sprite through its frames and then removes it. spriteDead is non-null just while an
 * effect runs, and both of those methods decide by it.
 */
#include "modes/jewel/ObjectJewel.h"

#include "engine/action/MoveTo.h"

#include <cassert>
#include <memory>

const char* const ObjectJewel::arrFileNameJewel[kColours] = {
    "jewelry/1.png", "jewelry/2.png", "jewelry/3.png",
    "jewelry/4.png", "jewelry/5.png", "jewelry/6.png",
};

const char* const ObjectJewel::arrFileJewelDead[7] = {
    "par/1.png", "par/2.png", "par/3.png", "par/4.png", "par/5.png", "par/6.png", "par/7.png",
};

namespace {

constexpr int kZJewel = 1;
constexpr int kZEffect = 4;
constexpr float kSlideSeconds = 0.3f;
constexpr float kEffectFrameSeconds = 0.06f;
constexpr int kEffectLastFrame = 6;

} // namespace

ObjectJewel* ObjectJewel::create(engine::Node* parent, int type) {
    auto jewel = std::make_unique<ObjectJewel>();
    jewel->indexColor = type;
    jewel->setTexture(arrFileNameJewel[0]);
    jewel->setVisible(false);
    jewel->nodeParent = parent;
    return parent->addChild(std::move(jewel), kZJewel);
}

ObjectJewel::ObjectJewel() = default;

void ObjectJewel::setType(int type) {
    assert(type < kColours);
    indexColor = type;
    if (type < 0) {
        setVisible(false);
        return;
    }
    setTexture(arrFileNameJewel[type]);
    setVisible(true);
}

void ObjectJewel::setTypeWithMove(int type, engine::Vec2 from, engine::Vec2 to) {
    setType(type);
    // MoveTo is given only the end point, so the jewel has to stand on `from` before the slide
    // starts.
    setPosition(from);
    runAction(engine::MoveTo::create(kSlideSeconds, to));
}

void ObjectJewel::runActionEat() {
    setVisible(false);
    isEat = false;
    if (spriteDead) {
        return;
    }
    indexDead = 0;
    timeDead = 0.0f;
    auto effect = engine::Sprite::create(arrFileJewelDead[0]);
    // The position is taken once, so the effect stays put if the jewel slides afterwards.
    effect->setPosition(getPosition());
    spriteDead = nodeParent->addChild(std::move(effect), kZEffect);
}

void ObjectJewel::updateSchedule(float dt) {
    if (!spriteDead) {
        return;
    }
    timeDead += dt;
    if (timeDead > kEffectFrameSeconds) {
        // The surplus is carried, so the pace does not depend on the frame rate.
        timeDead -= kEffectFrameSeconds;
        // At most one frame per call, even after a long dt. The seventh step takes indexDead to 7,
        // past the last frame, so an effect lasts about 0.42 s.
        indexDead += 1;
        if (indexDead > kEffectLastFrame) {
            spriteDead->removeFromParentAndCleanup(true);
            spriteDead = nullptr;
        } else {
            spriteDead->setTexture(arrFileJewelDead[indexDead]);
        }
    }
}
