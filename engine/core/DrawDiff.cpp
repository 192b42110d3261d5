#include "engine/core/DrawDiff.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace engine {

namespace {

// Byte-wise comparison is exact and quick: the vertex has no padding. A NaN
// or a -0 compares unequal to its twin at worst, which only redraws more.
static_assert(std::is_trivially_copyable_v<Vertex> && sizeof(Vertex) == 20);

// One quad of a list: its four corners and how they are filled.
class QuadView {
public:
    explicit QuadView(const RenderQueue& queue) : queue_(queue) {
        // Batches cover the quads in order; a quad's batch gives its texture.
        keys_.reserve(queue.quadCount());
        for (const DrawBatch& batch : queue.batches()) {
            for (uint32_t i = 0; i < batch.indexCount / 6; ++i) {
                keys_.push_back(&batch);
            }
        }
    }
    size_t size() const { return keys_.size(); }

    bool equal(size_t i, const QuadView& other, size_t j) const {
        const DrawBatch& a = *keys_[i];
        const DrawBatch& b = *other.keys_[j];
        return a.texture == b.texture && a.blend == b.blend &&
               std::memcmp(corners(i), other.corners(j), 4 * sizeof(Vertex)) == 0;
    }

    Rect bounds(size_t i) const {
        const Vertex* v = corners(i);
        float x0 = v[0].position.x, x1 = x0, y0 = v[0].position.y, y1 = y0;
        for (int k = 1; k < 4; ++k) {
            x0 = std::min(x0, v[k].position.x);
            x1 = std::max(x1, v[k].position.x);
            y0 = std::min(y0, v[k].position.y);
            y1 = std::max(y1, v[k].position.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }

private:
    // RenderQueue::addQuad lays out four vertices a quad, in quad order.
    const Vertex* corners(size_t i) const { return queue_.vertices().data() + 4 * i; }

    const RenderQueue& queue_;
    std::vector<const DrawBatch*> keys_;
};

} // namespace

bool DrawDiff::identical(const RenderQueue& before, const RenderQueue& after) {
    const auto& a = before.batches();
    const auto& b = after.batches();
    if (a.size() != b.size() || before.vertices().size() != after.vertices().size()) {
        return false;
    }
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].texture != b[i].texture || a[i].blend != b[i].blend ||
            a[i].firstIndex != b[i].firstIndex || a[i].indexCount != b[i].indexCount) {
            return false;
        }
    }
    // memcmp must not see the null data of an empty list, even for no bytes.
    return before.vertices().empty() ||
           std::memcmp(before.vertices().data(), after.vertices().data(),
                       before.vertices().size() * sizeof(Vertex)) == 0;
}

DrawDiff DrawDiff::between(const RenderQueue& before, const RenderQueue& after) {
    if (identical(before, after)) {
        return {};
    }
    QuadView a(before);
    QuadView b(after);
    size_t start = 0;
    while (start < a.size() && start < b.size() && a.equal(start, b, start)) {
        ++start;
    }
    size_t endA = a.size();
    size_t endB = b.size();
    while (endA > start && endB > start && a.equal(endA - 1, b, endB - 1)) {
        --endA;
        --endB;
    }
    DrawDiff diff;
    if (endA == start && endB == start) {
        return diff;
    }
    diff.same = false;
    diff.firstChanged = start;
    if (endA - start == endB - start) {
        // Same count: quads pair up in place, and only unequal pairs changed.
        for (size_t i = start; i < endA; ++i) {
            if (!a.equal(i, b, i)) {
                diff.rects.push_back(a.bounds(i));
                diff.rects.push_back(b.bounds(i));
            }
        }
        return diff;
    }
    for (size_t i = start; i < endA; ++i) {
        diff.rects.push_back(a.bounds(i));
    }
    for (size_t i = start; i < endB; ++i) {
        diff.rects.push_back(b.bounds(i));
    }
    return diff;
}

} // namespace engine
