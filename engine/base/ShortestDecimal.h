// A float as the double that prints as its shortest decimal, for JSON: 0.8f
// becomes 0.8, not 0.800000011920929, and still reads back as the same float.
// Non-finite values come back as they are; the caller decides how to write
// them, as JSON has no number for them.
#pragma once

namespace engine {

double shortestDecimal(float f);

} // namespace engine
