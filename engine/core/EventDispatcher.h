// Delivers touches and keys to listeners attached to nodes. A touch
// that begins is offered to touch listeners in reverse drawing order (the node
// drawn on top first), skipping listeners that are disabled, whose node is not
// running or is held (Node::setHeld), or whose node or an ancestor is hidden;
// keys skip the same but for hidden nodes. A touch keeps its claimers to its
// end. Listeners removed during a delivery are skipped from that moment and
// released after it.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/core/EventListener.h"
#include "engine/core/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Node;

class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    template <class T> T* addEventListenerWithSceneGraphPriority(std::unique_ptr<T> l, Node* node) {
        T* raw = l.get();
        addListener(std::move(l), node);
        return raw;
    }
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node);

    // Locations in design pixels. The source of a touch is given when it
    // begins and kept to its end.
    void dispatchTouchBegan(int id, Vec2 location, TouchSource source = TouchSource::Finger);
    void dispatchTouchMoved(int id, Vec2 location);
    void dispatchTouchEnded(int id, Vec2 location);
    void dispatchTouchCancelled(int id, Vec2 location);
    void dispatchKeyReleased(KeyCode key);
    void dispatchKeyPressed(const KeyPress& press);
    // While set, keys go only to the listeners of `node` and of the nodes
    // under it: a panel over the scene takes them all. Null gives them back.
    void setKeyboardFocus(Node* node) { keyboardFocus_ = node; }
    Node* getKeyboardFocus() const { return keyboardFocus_; }

    // Ends every touch in progress as cancelled. The engine never calls it on
    // its own: a scene change drops the old scene's claims with its nodes, and
    // the game decides what a trip to the background does to a drag.
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return touches_.size(); }

private:
    struct ActiveTouch {
        std::unique_ptr<Touch> touch;
        std::vector<EventListenerTouchOneByOne*> claimers;
    };
    enum class Phase { Moved, Ended, Cancelled };

    void addListener(std::unique_ptr<EventListener> listener, Node* node);
    std::vector<EventListenerTouchOneByOne*> touchListenersTopFirst() const;
    bool isDeliverable(const EventListener* listener) const;
    void deliver(int id, Vec2 location, Phase phase);
    void purgeRemoved();
    std::vector<EventListenerKeyboard*> keyboardListeners() const;
    bool hearsKeys(const EventListener* listener) const;

    std::vector<std::unique_ptr<EventListener>> listeners_;
    std::map<int, ActiveTouch> touches_;
    int dispatching_ = 0;
    Node* keyboardFocus_ = nullptr;
};

} // namespace engine
