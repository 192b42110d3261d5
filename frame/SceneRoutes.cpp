/*
 * Holds the home factory and reads the mode factories from ModeParts, settling numbers out of
 * range before each lookup.
 */
#include "frame/SceneRoutes.h"

#include "frame/ModeParts.h"

namespace {

SceneRoutes::Factory homeScene = nullptr;

} // namespace

void SceneRoutes::setHome(Factory home) {
    homeScene = home;
}

SceneRoutes::Factory SceneRoutes::home() {
    return homeScene;
}

SceneRoutes::Factory SceneRoutes::mode(int mode) {
    // A negative number passes this test and gets its null from anyMode.
    return mode < kModeCount ? anyMode(mode) : nullptr;
}

SceneRoutes::Factory SceneRoutes::anyMode(int mode) {
    if (mode < 0 || mode >= kAllModeCount) {
        return nullptr;
    }
    return ModeParts::of(mode).scene;
}

SceneRoutes::Factory SceneRoutes::sceneOfMode(int mode) {
    return ModeParts::of(mode < 0 || mode >= kModeCount ? 0 : mode).scene;
}
