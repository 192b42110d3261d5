// Skeleton atlases: any bytes as a .atlas. Every region of one that parses
// lies on a page it names, with a size.
#include "FuzzText.h"
#include "engine/scene/skeleton/TextureAtlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::TextureAtlas atlas;
    std::string error;
    if (!engine::TextureAtlas::parse(fuzzing::text(data, size), atlas, error)) {
        fuzzing::check(!error.empty(), "a refused file with no reason");
        return 0;
    }
    for (const auto& [name, region] : atlas.regions) {
        fuzzing::check(region.page >= 0 && region.page < static_cast<int>(atlas.pages.size()),
                       "a region on a page the atlas does not name");
        fuzzing::check(region.rect.size.width > 0 && region.rect.size.height > 0,
                       "a region without a size");
    }
    return 0;
}
