#include "engine/base/ShortestDecimal.h"

#include <charconv>
#include <cmath>

namespace engine {

double shortestDecimal(float f) {
    if (!std::isfinite(f)) {
        return static_cast<double>(f);
    }
    char buf[32];
    auto end = std::to_chars(buf, buf + sizeof buf, f).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    // Reading the decimal as a double and then narrowing it rounds twice,
    // which can in rare cases land on a neighbouring float.
    return static_cast<float>(d) == f ? d : static_cast<double>(f);
}

} // namespace engine
