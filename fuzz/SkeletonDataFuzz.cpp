// Skeleton files: any bytes as the JSON of a skeleton over the game's own
// atlas. A skeleton that parses is posed with each of its animations from
// before its start to past its end.
#include "FuzzText.h"
#include "engine/scene/skeleton/SkeletonData.h"
#include "engine/scene/skeleton/SkeletonPose.h"
#include "engine/scene/skeleton/TextureAtlas.h"

#include <fstream>
#include <memory>
#include <sstream>

#ifndef TESSELLON_RESOURCES
#define TESSELLON_RESOURCES "resources"
#endif

namespace {

const engine::TextureAtlas& gameAtlas() {
    static const engine::TextureAtlas atlas = [] {
        std::ifstream in(std::string(TESSELLON_RESOURCES) + "/newimg/skeleton.atlas");
        std::ostringstream text;
        text << in.rdbuf();
        engine::TextureAtlas read;
        std::string error;
        fuzzing::check(engine::TextureAtlas::parse(text.str(), read, error),
                       "the game's own atlas does not read");
        return read;
    }();
    return atlas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto skeleton = std::make_shared<engine::SkeletonData>();
    std::string error;
    if (!engine::SkeletonData::parse(fuzzing::text(data, size), gameAtlas(), 1.0f, *skeleton,
                                     error)) {
        fuzzing::check(!error.empty(), "a refused file with no reason");
        return 0;
    }
    engine::SkeletonPose pose(skeleton);
    for (const auto& [name, animation] : skeleton->animations) {
        for (float time : {-1.0f, 0.0f, 0.25f, animation.duration * 0.5f, animation.duration,
                           animation.duration + 1.0f}) {
            pose.setToSetupPose();
            pose.apply(animation, time);
            pose.updateWorldTransforms();
        }
    }
    return 0;
}
