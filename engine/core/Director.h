// Runs the game: one scene at a time, a fixed-step frame (actions, updates,
// the scene swap, the release of removed nodes) and the draw list of a frame.
// Owns the scheduler, the action manager, the event dispatcher and the
// texture cache. One director exists at a time; tests destroy it and get a
// fresh one, so no state leaks between them.
#pragma once

#include "engine/core/RenderQueue.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Scene;
class Scheduler;
class TextureCache;
struct Size;
struct Vec2;

class Director {
public:
    static Director* getInstance();
    // Releases the director and everything it holds (scenes, textures).
    static void destroyInstance();

    void setOpenGLView(std::unique_ptr<GLView> view);
    GLView* getOpenGLView() const { return view_.get(); }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setContentScaleFactor(float scale) { contentScale_ = scale; }
    float getContentScaleFactor() const { return contentScale_; }

    // The design resolution, and the part of it the screen shows.
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    // Both take effect at the next frame boundary, without transition.
    void runWithScene(std::unique_ptr<Scene> scene);
    void replaceScene(std::unique_ptr<Scene> scene);
    Scene* getRunningScene() const { return runningScene_.get(); }

    // The application ends after the current frame.
    void end();
    bool isEnded() const { return ended_; }

    // Holds and restarts the whole frame loop: no updates, actions or drawing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    // One frame of dt seconds: a pending scene swap, actions and updates,
    // then the release of nodes removed during the frame (and, after a swap,
    // of the textures nothing shows any more beyond the cache's budget), and
    // one picture decoded ahead, if a scene asked for some.
    void mainLoop(float dt);
    // Swaps in a pending scene now (also done at the start of mainLoop).
    void applyPendingScene();
    // Fills `queue` with the running scene's draw list.
    void drawScene(RenderQueue& queue);
    uint64_t getTotalFrames() const { return totalFrames_; }

    // Keeps a removed node alive until the end of the frame.
    void deferRelease(std::unique_ptr<Node> node);
    void releaseDeferred();

    Scheduler* getScheduler() const { return scheduler_.get(); }
    ActionManager* getActionManager() const { return actionManager_.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
    TextureCache* getTextureCache() const { return textureCache_.get(); }

private:
    Director();
    ~Director();

    std::unique_ptr<ActionManager> actionManager_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::unique_ptr<TextureCache> textureCache_;
    std::unique_ptr<GLView> view_;
    std::unique_ptr<Scene> runningScene_;
    std::unique_ptr<Scene> nextScene_;
    std::vector<std::unique_ptr<Node>> releaseQueue_;
    double animationInterval_ = 1.0 / 60.0;
    float contentScale_ = 1.0f;
    bool animating_ = true;
    bool ended_ = false;
    bool sceneReplaced_ = false;
    uint64_t totalFrames_ = 0;

    static Director* instance_;
};

} // namespace engine
