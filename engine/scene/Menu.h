// A group of buttons with one touch listener that swallows what it claims.
// It claims a touch that begins on an enabled, visible item (opacity 0 still
// counts), shows that item pressed while the finger stays on it, and
// activates it when the touch ends on it. It follows one touch at a time:
// other fingers pass through to what lies below until that touch ends.
// Placed at (0, 0) unless moved.
#pragma once

#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;

class Menu : public Layer {
public:
    static std::unique_ptr<Menu> create();
    Menu();

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Off stage the menu hears no end of its touch; it lets go of it.
    void onExit() override;

private:
    static constexpr int noTouch = -1;

    // The touch the menu follows; false for any other.
    bool isFollowed(const Touch* touch) const;
    void release();
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    MenuItem* itemAt(Vec2 world) const;
    // The pressed item, if it is still one of ours.
    MenuItem* pressedItem() const;

    MenuItem* pressed_ = nullptr;
    int touchId_ = noTouch;
    bool enabled_ = true;
};

} // namespace engine
