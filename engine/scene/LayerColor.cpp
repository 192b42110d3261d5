/*
 * Keeps the fill in the node's own colour and opacity and draws it as one quad over the content
 * size, so a later change to any of them shows at the next draw.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/QuadBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<LayerColor> LayerColor::create(Color4B color) {
    return std::make_unique<LayerColor>(color);
}

std::unique_ptr<LayerColor> LayerColor::create(Color4B color, float width, float height) {
    auto layer = std::make_unique<LayerColor>(color);
    // Replaces the window size set by the Layer constructor.
    layer->setContentSize({width, height});
    return layer;
}

LayerColor::LayerColor(Color4B color) {
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
}

void LayerColor::draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) {
    Size s = getContentSize();
    addQuad(queue, 0, BlendMode::Alpha, world, Rect(0, 0, s.width, s.height), {0, 0, 1, 1},
            getColor(), displayedOpacity);
}

void LayerColor::describe(nlohmann::json& out) const {
    out["fill"] = true;
}

} // namespace engine
