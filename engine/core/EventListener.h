// Listeners attached to a node. A one-by-one touch listener sees each touch on
// its own: began may claim it (return true) and so receive its moves and its
// end; a claiming listener that swallows hides the touch from the listeners
// below. A keyboard listener hears the back key's release and the other
// keys' presses (KeyCode.h).
#pragma once

#include "engine/core/KeyCode.h"

#include <functional>

namespace engine {

class Node;
class Touch;

class EventListener {
public:
    enum class Type { TouchOneByOne, Keyboard };
    explicit EventListener(Type type) : type_(type) {}
    virtual ~EventListener() = default;

    Type getType() const { return type_; }
    Node* getNode() const { return node_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

private:
    friend class EventDispatcher;
    Type type_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool registered_ = false;
};

class EventListenerTouchOneByOne : public EventListener {
public:
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}

    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }

private:
    bool swallow_ = false;
};

class EventListenerKeyboard : public EventListener {
public:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}

    std::function<void(KeyCode)> onKeyReleased;
    std::function<void(const KeyPress&)> onKeyPressed;
};

} // namespace engine
