// JSON from outside is parsed within its limits: nesting up to the depth
// limit and text up to the size given, anything beyond refused with a
// reason, never a stack overflow.
#include "engine/core/BoundedJson.h"

#include <gtest/gtest.h>

namespace {

using engine::JsonLimits;
using engine::parseBoundedJson;

std::string nested(int levels) {
    return std::string(static_cast<size_t>(levels), '[') +
           std::string(static_cast<size_t>(levels), ']');
}

TEST(BoundedJson, RefusesWhatIsTooDeepTooLongOrNotJson) {
    struct Case {
        const char* name;
        std::string text;
        size_t maxBytes;
        const char* error; // "" when it parses
    };
    const Case cases[] = {
        {"at the depth limit", nested(JsonLimits::maxDepth), 1000, ""},
        {"one level deeper", nested(JsonLimits::maxDepth + 1), 1000, "nested deeper than 64"},
        {"deep enough to overflow a stack", "{\"version\": " + nested(300000) + "}", 1 << 20,
         "nested deeper than 64"},
        {"at the size limit", "[1, 2]", 6, ""},
        {"a byte over it", "[1, 2] ", 6, "larger than 6 bytes"},
        {"not JSON", "{\"a\": ", 100, "not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        nlohmann::json doc = parseBoundedJson(c.text, c.maxBytes, error);
        EXPECT_EQ(doc.is_discarded(), *c.error != '\0');
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

} // namespace
