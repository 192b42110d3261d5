/*
 * Appends quads to shared vertex and index arrays, opening a batch only when texture or blend mode
 * differs from the last one.
 */
#include "engine/core/RenderQueue.h"

namespace engine {

void RenderQueue::clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
}

void RenderQueue::addQuad(TextureId texture, BlendMode blend, const Vertex (&corners)[4]) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().blend != blend) {
        batches_.push_back({texture, blend, static_cast<uint32_t>(indices_.size()), 0});
    }
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // With base 4 this appends 4, 5, 6, 6, 5, 7: two triangles sharing the edge 5-6.
    for (int i : {0, 1, 2, 2, 1, 3}) {
        indices_.push_back(base + i);
    }
    batches_.back().indexCount += 6;
}

} // namespace engine
