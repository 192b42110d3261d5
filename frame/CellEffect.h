// The break-up, pop and vanish effects of the board cells: a picture shown
// frame by frame where the cell stands, each frame for `seconds`, the sprite
// gone after the last. The surplus time is carried, so the pace does not
// depend on the frame rate; at most one frame passes a step. The state lives
// in the cell's own fields (its sprite, frame index and gathered time); the
// parent's child list owns the sprite.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
class Sprite;
} // namespace engine

class CellEffect {
public:
    struct Frames {
        const char* const* files;
        int count;
        float seconds;
    };

    CellEffect(const Frames& frames, engine::Sprite*& sprite, int& index, float& time)
        : frames_(frames), sprite_(sprite), index_(index), time_(time) {}

    // Starts the effect on `parent` at `at`, z-order `z`, unless one runs.
    void start(engine::Node& parent, engine::Vec2 at, int z);
    // One step of dt seconds; the scene calls it every frame.
    void step(float dt);

private:
    const Frames& frames_;
    engine::Sprite*& sprite_;
    int& index_;
    float& time_;
};
