#include "frame/SceneRoutes.h"

namespace {

SceneRoutes::Factory homeScene = nullptr;
std::array<SceneRoutes::Factory, SceneRoutes::kAllModeCount> modeScenes = {};

} // namespace

void SceneRoutes::setHome(Factory home) {
    homeScene = home;
}

void SceneRoutes::setModes(const std::array<Factory, kAllModeCount>& modes) {
    modeScenes = modes;
}

SceneRoutes::Factory SceneRoutes::home() {
    return homeScene;
}

SceneRoutes::Factory SceneRoutes::mode(int mode) {
    return mode < kModeCount ? anyMode(mode) : nullptr;
}

SceneRoutes::Factory SceneRoutes::anyMode(int mode) {
    if (mode < 0 || mode >= kAllModeCount) {
        return nullptr;
    }
    return modeScenes[static_cast<size_t>(mode)];
}

SceneRoutes::Factory SceneRoutes::sceneOfMode(int mode) {
    if (mode < 0 || mode >= kModeCount) {
        return modeScenes[0];
    }
    return modeScenes[static_cast<size_t>(mode)];
}
