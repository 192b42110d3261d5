// Turns a rectangle of a node's own space into a quad of the draw list.
#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/core/RenderQueue.h"

namespace engine {

// `local` is in the node's space; `uv` is in 0..1 texture space with v = 0 at
// the top of the image, so uv.origin is the top-left of the region.
void addQuad(RenderQueue& queue, TextureId texture, BlendMode blend, const AffineTransform& world,
             const Rect& local, const Rect& uv, Color3B tint, uint8_t opacity);

} // namespace engine
