// The draw list of one frame: textured, tinted triangles in design pixels
// (origin bottom-left), in drawing order. The engine fills it by visiting the
// scene tree; a platform backend turns design pixels into screen pixels and
// draws it. Consecutive quads of one texture and blend mode share a batch.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"

#include <cstdint>
#include <vector>

namespace engine {

// 0 means "no texture": the triangles are filled with their vertex colours.
using TextureId = uint32_t;

enum class BlendMode : uint8_t {
    Alpha,    // straight alpha over what is below
    Additive, // light added to what is below (particles)
};

// Laid out like SDL_Vertex (position, colour, texture coordinate) so a backend
// can hand a converted copy straight to its renderer.
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

struct DrawBatch {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

class RenderQueue {
public:
    void clear();

    // Corners in the order bottom-left, bottom-right, top-left, top-right.
    void addQuad(TextureId texture, BlendMode blend, const Vertex (&corners)[4]);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    size_t quadCount() const { return indices_.size() / 6; }

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawBatch> batches_;
};

} // namespace engine
