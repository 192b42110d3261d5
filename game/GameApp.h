// The one application object: declares the surface, sets the 768 x 1280
// design frame (design pixels, origin bottom-left) and its scaling policy,
// starts the first scene, and holds the frame loop and the music while the
// app is in the background. On the way to the background and on an orderly
// end the running scene keeps its records (a game's best score), since the
// process may not come back. Adds no state of its own; the entry hook makes
// the only instance and it lives until the process ends.
#pragma once

#include "engine/core/Application.h"

namespace engine {
class GLView;
}

class GameApp : public engine::Application {
public:
    GameApp() = default;
    ~GameApp() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void applicationWillTerminate() override;
    // A desktop window can change shape: the policy is chosen again by the
    // same rule as at launch.
    void applicationScreenSizeChanged(int width, int height) override;

private:
    static void setDesignFrame(engine::GLView& view);
    static void resumeRunningScene();
    // The running scene keeps what must outlive the process (a game's best).
    static void keepRecordsOfRunningScene();
};
