// Every test runs with the game's design frame declared, as the game
// declares it when it starts (GameApp::initGLContextAttrs): engine tests
// build scenes, views and windows without an application.
#include "app/DesignFrame.h"
#include "engine/core/GLView.h"

namespace {

const bool declared = [] {
    engine::GLView::setDefaultDesignSize({designframe::kWidth, designframe::kHeight});
    return true;
}();

} // namespace
