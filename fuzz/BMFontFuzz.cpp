// Bitmap fonts: any bytes as a .fnt. A font that parses keeps every number
// within its bounds.
#include "FuzzText.h"
#include "engine/scene/BMFont.h"

// Parses the input as a font and holds either outcome to a rule: a refusal must give a reason, and
// an accepted font must keep its numbers in range. A broken rule aborts, while both outcomes
// otherwise return 0.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::BMFont font;
    std::string error;
    if (!font.parse(fuzzing::text(data, size), error)) {
        fuzzing::check(!error.empty(), "a refused file with no reason");
        return 0;
    }
    fuzzing::check(font.lineHeight >= 1 && font.lineHeight <= 1000000, "a line height unbounded");
    for (const auto& [id, glyph] : font.glyphs) {
        // 0x10FFFF is the last Unicode code point.
        fuzzing::check(id >= 0 && id <= 0x10FFFF, "a glyph id past the code points");
        fuzzing::check(glyph.page >= 0 && glyph.page < 64, "a glyph on no possible page");
        // Advances and kerning may be negative, so their bounds are symmetric, unlike the line
        // height's.
        fuzzing::check(glyph.xadvance >= -1000000 && glyph.xadvance <= 1000000,
                       "an advance unbounded");
    }
    for (const auto& [pair, amount] : font.kerning) {
        fuzzing::check(amount >= -1000000 && amount <= 1000000, "a kerning amount unbounded");
    }
    return 0;
}
