/*
 * Finds the keys around a time by binary search, which needs them sorted by time, and blends
 * between them.
 */
#include "engine/scene/skeleton/Timeline.h"

#include <algorithm>

namespace engine {

// With keys at 0, 1 and 2, time 1 gives index 1; among equal times the last key wins.
int Timeline::keyIndexAt(float time) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Keyframe& k) { return t < k.time; });
    return static_cast<int>(after - keys.begin()) - 1;
}

Vec2 Timeline::sample(float time) const {
    int i = keyIndexAt(time);
    if (i < 0) {
        return {keys.front().a, keys.front().b};
    }
    const Keyframe& from = keys[static_cast<size_t>(i)];
    if (static_cast<size_t>(i) + 1 == keys.size() || from.stepped) {
        return {from.a, from.b};
    }
    const Keyframe& to = keys[static_cast<size_t>(i) + 1];
    // The divisor is above zero, since from.time <= time < to.time.
    float t = (time - from.time) / (to.time - from.time);
    return {from.a + (to.a - from.a) * t, from.b + (to.b - from.b) * t};
}

} // namespace engine
