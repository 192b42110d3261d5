// A group of buttons with one touch listener that swallows what it claims.
// It claims a touch that begins on an enabled, visible item (opacity 0 still
// counts), shows that item pressed while the finger stays on it, and
// activates it when the touch ends on it. Placed at (0, 0) unless moved.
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

private:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    MenuItem* itemAt(Vec2 world) const;
    // The pressed item, if it is still one of ours.
    MenuItem* pressedItem() const;

    MenuItem* pressed_ = nullptr;
    bool enabled_ = true;
};

} // namespace engine
