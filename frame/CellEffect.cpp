/*
 * The cell's sprite pointer doubles as the running flag: start sets it, and step does nothing
 * until then.
 */
#include "frame/CellEffect.h"

#include "engine/scene/Sprite.h"
#include "frame/PacedStep.h"

void CellEffect::start(engine::Node& parent, engine::Vec2 at, int z) {
    if (sprite_) {
        return;
    }
    index_ = 0;
    time_ = 0.0f;
    auto sprite = engine::Sprite::create(frames_.files[0]);
    sprite->setPosition(at);
    sprite_ = parent.addChild(std::move(sprite), z);
}

void CellEffect::step(float dt) {
    if (!sprite_) {
        return;
    }
    if (!paced::exceeds(time_, dt, frames_.seconds)) {
        return;
    }
    index_ += 1;
    if (index_ < frames_.count) {
        sprite_->setTexture(frames_.files[index_]);
    } else {
        sprite_->removeFromParentAndCleanup(true);
        // The cell's own pointer is cleared too; left set, it would dangle and start would refuse
        // the next effect.
        sprite_ = nullptr;
    }
}
