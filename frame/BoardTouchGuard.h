// Keeps a mode's board input off the board while the veil is up (the pause
// or the game-over overlay): the board's touch handlers only see a touch
// that began and stayed on an open board. A touch that begins under the
// veil goes to the scene's veil handler instead (what a touch on the pause
// veil does, such as closing it), and a touch that was on the board when the
// veil came is cancelled once: the board hears of it through its cancel
// handler and never gets its later moves or its end, even after the veil
// has gone.
#pragma once

#include "frame/SceneInput.h"

#include <functional>
#include <set>

class BoardTouchGuard {
public:
    struct Handlers {
        std::function<bool(engine::Touch*)> began;
        std::function<void(engine::Touch*)> moved;
        std::function<void(engine::Touch*)> ended;
        // The id of a claimed touch that the veil took; may be empty.
        std::function<void(int)> cancelled;
        // A touch that began under the veil; returns whether it is claimed
        // (its moves and end then do nothing). Empty: not claimed.
        std::function<bool(engine::Touch*)> veilBegan;
    };

    // A scene's own operations as its handlers; those left out do nothing.
    template <class Scene> struct Members {
        bool (Scene::*began)(engine::Touch*) = nullptr;
        void (Scene::*moved)(engine::Touch*) = nullptr;
        void (Scene::*ended)(engine::Touch*) = nullptr;
        void (Scene::*cancelled)(int) = nullptr;
        bool (Scene::*veilBegan)(engine::Touch*) = nullptr;
    };
    //   listenBoard(BoardTouchGuard::bind<SceneX>(this, {.began = &SceneX::onTouchBegan}));
    template <class Scene> static Handlers bind(Scene* scene, const Members<Scene>& m) {
        Handlers h;
        if (m.began) {
            h.began = [scene, f = m.began](engine::Touch* t) { return (scene->*f)(t); };
        }
        if (m.moved) {
            h.moved = [scene, f = m.moved](engine::Touch* t) { (scene->*f)(t); };
        }
        if (m.ended) {
            h.ended = [scene, f = m.ended](engine::Touch* t) { (scene->*f)(t); };
        }
        if (m.cancelled) {
            h.cancelled = [scene, f = m.cancelled](int id) { (scene->*f)(id); };
        }
        if (m.veilBegan) {
            h.veilBegan = [scene, f = m.veilBegan](engine::Touch* t) { return (scene->*f)(t); };
        }
        return h;
    }

    BoardTouchGuard(std::function<bool()> veilUp, Handlers board);

    // The guarded handlers for SceneInput; `keyReleased` is passed through.
    // The guard must outlive the listener (the scene keeps it).
    SceneInput::Handlers wrap(std::function<void(engine::KeyCode)> keyReleased);

    // The veil has come up: every touch on the board is cancelled now.
    void cancelAll();

    bool began(engine::Touch* touch);
    void moved(engine::Touch* touch);
    void ended(engine::Touch* touch);

private:
    // False when the touch is not the board's (any more).
    bool passes(const engine::Touch* touch);
    void cancel(int id);

    std::function<bool()> veilUp_;
    Handlers board_;
    // Touches the board claimed and still follows.
    std::set<int> onBoard_;
};
