// One keyframed property of one bone or slot over an animation. Keys are in
// time order; between two keys the value goes in a straight line, unless the
// earlier key is stepped (it then holds until the next). Before the first key
// the first key's value holds, after the last the last one's.
#pragma once

#include "engine/base/Vec2.h"

#include <string>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    // x and y of a translation or scale; the angle of a rotation or the
    // value of an alpha in `a` alone.
    float a = 0.0f;
    float b = 0.0f;
    bool stepped = false;
    // Attachment keys: the attachment shown from this key on ("" for none).
    std::string name;
};

enum class TimelineKind { Translate, Rotate, Scale, Alpha, Attachment };

struct Timeline {
    TimelineKind kind = TimelineKind::Translate;
    // A bone index for Translate, Rotate and Scale, a slot index otherwise.
    int target = 0;
    std::vector<Keyframe> keys;

    // (a, b) at `time`; keys must not be empty.
    Vec2 sample(float time) const;
    // The last key at or before `time`, or -1 before the first.
    int keyIndexAt(float time) const;
};

} // namespace engine
