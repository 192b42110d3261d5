// What changed on screen between two frames' draw lists. Quads are compared
// in drawing order: the common start and end of the lists are unchanged; in
// between, quads at the same place that differ (a node that moved, faded or
// changed picture) give their old and their new bounds, and when the middle
// grew or shrank (a node appeared, particles were born) every quad of it
// counts. Pixels outside `rects` are the same in both frames, because the
// quads over them are the same ones in the same order. Design pixels.
#pragma once

#include "engine/base/Rect.h"
#include "engine/core/RenderQueue.h"

#include <vector>

namespace engine {

struct DrawDiff {
    // The two lists draw the same picture: nothing needs drawing.
    bool same = true;
    // Bounds of the quads that changed: a changed quad's old bounds, then its
    // new ones.
    std::vector<Rect> rects;
    // When the lists differ: how many quads they begin with alike, the same
    // in both and in the same order (what lies under every change).
    size_t firstChanged = 0;

    static DrawDiff between(const RenderQueue& before, const RenderQueue& after);
    // Whether the two lists are the same quads in the same order (a quick
    // byte comparison; `between` gives same == true exactly then).
    static bool identical(const RenderQueue& before, const RenderQueue& after);
};

} // namespace engine
