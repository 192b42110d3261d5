// A particle effect read from a .plist file (format: particle/ParticleConfig.h).
// The node's position is the emitter; particles live in its space, so they
// follow the node and take its scale, rotation, tint and opacity. A file that
// is missing or malformed is logged once and leaves an effect that shows
// nothing and counts as finished. Randomness comes from Random::shared().
#pragma once

#include "engine/scene/AnimatedNode.h"
#include "engine/scene/particle/ParticleEmitter.h"

#include <memory>
#include <optional>

namespace engine {

class Texture;

class ParticleSystem : public AnimatedNode {
public:
    static std::unique_ptr<ParticleSystem> create(const std::string& plistFile);
    explicit ParticleSystem(std::string plistFile);

    const std::string& getFile() const { return file_; }
    // The file was read; false for a missing or malformed one.
    bool isValid() const { return emitter_.has_value(); }

    // Once emission is over and the last particle gone, the node removes
    // itself from its parent.
    void setAutoRemoveOnFinish(bool autoRemove) { autoRemove_ = autoRemove; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Still emitting.
    bool isActive() const;
    // Nothing left to show, and nothing more to come.
    bool isFinished() const;
    void stopSystem();
    // Starts again from nothing, burst included.
    void resetSystem();
    size_t getParticleCount() const;
    // Null for an invalid file.
    const ParticleEmitter* getEmitter() const { return emitter_ ? &*emitter_ : nullptr; }

    void update(float dt) override;

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;

private:
    void load();

    std::string file_;
    std::optional<ParticleEmitter> emitter_;
    std::shared_ptr<Texture> texture_;
    bool autoRemove_ = false;
};

} // namespace engine
