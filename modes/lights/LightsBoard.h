// Where the lights board's cells stand, for its scene, its art and its
// tests: 5 x 5 at (120 x + 144, 120 y + 400).
#pragma once

#include "modes/common/BoardGeometry.h"

namespace boards {

inline constexpr BoardGeometry lights{5, 5, 120.0f, 144.0f, 400.0f};

} // namespace boards
