// A node that animates itself from what its files describe (a particle
// effect, a skeleton): its update runs every frame while it is on stage, and
// the driver's dump of it as a main layer is its own description.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class AnimatedNode : public Node {
public:
    void onEnter() override;
    void dumpState(nlohmann::json& out) const override { describe(out); }
};

} // namespace engine
