// A layer filled with one colour. Its opacity is the colour's alpha.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class LayerColor : public Layer {
public:
    static std::unique_ptr<LayerColor> create(Color4B color);
    static std::unique_ptr<LayerColor> create(Color4B color, float width, float height);
    explicit LayerColor(Color4B color);

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;
};

} // namespace engine
