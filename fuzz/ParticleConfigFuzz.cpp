// Particle description files: any bytes as a .plist. A description that
// parses must run as an effect for a second of frames without trouble.
#include "FuzzText.h"
#include "engine/base/Random.h"
#include "engine/scene/particle/ParticleConfig.h"
#include "engine/scene/particle/ParticleEmitter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ParticleConfig config;
    std::string error;
    if (!engine::ParticleConfig::parse(fuzzing::text(data, size), config, error)) {
        fuzzing::check(!error.empty(), "a refused file with no reason");
        return 0;
    }
    engine::Random random;
    engine::ParticleEmitter emitter(config, random);
    for (int frame = 0; frame < 60; ++frame) {
        emitter.update(1.0f / 60.0f);
        fuzzing::check(static_cast<int>(emitter.particles().size()) <= config.maxParticles,
                       "more live particles than the description allows");
    }
    return 0;
}
