/*
 * Maps a local rectangle's corners to world space and queues them as one tinted quad, or nothing
 * at zero opacity.
 */
#include "engine/scene/QuadBuilder.h"

namespace engine {

void addQuad(RenderQueue& queue, TextureId texture, BlendMode blend, const AffineTransform& world,
             const Rect& local, const Rect& uv, Color3B tint, uint8_t opacity) {
    if (opacity == 0) {
        return;
    }
    Color4B c(tint.r, tint.g, tint.b, opacity);
    float u0 = uv.getMinX(), u1 = uv.getMaxX(), v0 = uv.getMinY(), v1 = uv.getMaxY();
    // y grows upwards but v downwards, so the bottom corners take v1 and the top ones v0.
    const Vertex corners[4] = {
        {world.apply({local.getMinX(), local.getMinY()}), c, {u0, v1}},
        {world.apply({local.getMaxX(), local.getMinY()}), c, {u1, v1}},
        {world.apply({local.getMinX(), local.getMaxY()}), c, {u0, v0}},
        {world.apply({local.getMaxX(), local.getMaxY()}), c, {u1, v0}},
    };
    queue.addQuad(texture, blend, corners);
}

} // namespace engine
