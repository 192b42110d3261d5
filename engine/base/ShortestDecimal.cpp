#include "engine/base/ShortestDecimal.h"

#include "engine/base/FloatChars.h"

#include <cmath>

namespace engine {

double shortestDecimal(float f) {
    if (!std::isfinite(f)) {
        return static_cast<double>(f);
    }
    char buf[32];
    auto end = floatToChars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    floatFromChars(buf, end, d);
    // Reading the decimal as a double and then narrowing it rounds twice,
    // which can in rare cases land on a neighbouring float.
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

} // namespace engine
