// A button of a Menu: a node with a call-back. The menu tells it when a
// finger comes onto it (selected), leaves it (unselected) and lifts off it
// (activate).
#pragma once

#include "engine/scene/Node.h"

#include <functional>

namespace engine {

class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    MenuItem();

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }

    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void activate();

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

} // namespace engine
