// A paced step of a scene's per-frame update: `sum` gathers each frame's
// seconds, and once it passes `every` (exceeds it, or reaches it) the step
// is due, at most once a frame. What is over is kept for the next step
// (Rest::Kept) or dropped, the sum starting again from 0 (Rest::Dropped).
// The float operations are those the scenes always made, in their order,
// so every step falls on the same frame as before.
#pragma once

namespace paced {

enum class Rest { Kept, Dropped };

inline void takeStep(float& sum, float every, Rest rest) {
    sum = rest == Rest::Kept ? sum - every : 0.0f;
}

// Adds `dt`; true, with the step taken from the sum, once the sum is more
// than `every`.
inline bool exceeds(float& sum, float dt, float every, Rest rest = Rest::Kept) {
    sum += dt;
    if (!(sum > every)) {
        return false;
    }
    takeStep(sum, every, rest);
    return true;
}

// The same once the sum is `every` or more.
inline bool reaches(float& sum, float dt, float every, Rest rest = Rest::Kept) {
    sum += dt;
    if (sum < every) {
        return false;
    }
    takeStep(sum, every, rest);
    return true;
}

} // namespace paced
