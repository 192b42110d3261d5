/*
 * Reads an effect's settings once, in the constructor, then steps the emitter in update() and
 * turns its particles into textured quads in draw(). The emitter exists only when the file parsed,
 * so the other methods test for it first: without one the effect is inactive, finished and has no
 * particles. The frame update also removes the node once it is finished, if asked to.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    return std::make_unique<ParticleSystem>(plistFile);
}

ParticleSystem::ParticleSystem(std::string plistFile) : file_(std::move(plistFile)) {
    load();
}

void ParticleSystem::load() {
    ParticleConfig config;
    auto parse = [&config](const std::string& text, std::string& error) {
        return ParticleConfig::parse(text, config, error);
    };
    if (!FileUtils::getInstance()->parseContents(file_, parse)) {
        return;
    }
    // The texture is fetched before config is moved into the emitter, as config.texture can't be
    // relied on afterwards.
    texture_ = Director::getInstance()->getTextureCache()->addImage(config.texture);
    emitter_.emplace(std::move(config), Random::shared());
}

bool ParticleSystem::isActive() const {
    return emitter_ && emitter_->isEmitting();
}

bool ParticleSystem::isFinished() const {
    return !emitter_ || emitter_->isFinished();
}

void ParticleSystem::stopSystem() {
    if (emitter_) {
        emitter_->stop();
    }
}

void ParticleSystem::resetSystem() {
    if (emitter_) {
        emitter_->reset();
    }
}

size_t ParticleSystem::getParticleCount() const {
    return emitter_ ? emitter_->particles().size() : 0;
}

void ParticleSystem::update(float dt) {
    if (emitter_) {
        emitter_->update(dt);
    }
    // Without an emitter isFinished() is true, so an effect that failed to load also removes
    // itself, at its first update.
    if (autoRemove_ && isFinished()) {
        removeFromParent();
    }
}

void ParticleSystem::draw(RenderQueue& queue, const AffineTransform& world,
                          uint8_t displayedOpacity) {
    if (!emitter_ || !texture_) {
        return;
    }
    // Particle size is the width: with a 64 by 32 texture, size 20 is drawn 20 by 10.
    float aspect =
        static_cast<float>(texture_->getHeight()) / static_cast<float>(texture_->getWidth());
    Color3B tint = getColor();
    // Clamping first keeps the product within 0..scale, so the cast can't wrap: 1.2 with scale 200
    // gives 200, 0.5 gives 100.
    auto channel = [](float c, uint8_t scale) {
        return static_cast<uint8_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * scale));
    };
    for (const Particle& p : emitter_->particles()) {
        ParticleColor c = p.color();
        float w = p.size();
        float h = w * aspect;
        Rect local(p.position.x - w / 2, p.position.y - h / 2, w, h);
        addQuad(queue, texture_->getId(), emitter_->config().blend, world, local, Rect(0, 0, 1, 1),
                Color3B(channel(c.r, tint.r), channel(c.g, tint.g), channel(c.b, tint.b)),
                channel(c.a, displayedOpacity));
    }
}

void ParticleSystem::describe(nlohmann::json& out) const {
    out["file"] = file_;
    out["valid"] = isValid();
    out["particles"] = getParticleCount();
    out["active"] = isActive();
    out["autoRemove"] = autoRemove_;
}

} // namespace engine
