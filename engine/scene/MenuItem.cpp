#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem::MenuItem() {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::activate() {
    if (enabled_ && callback_) {
        // A copy: the call-back may replace this item's callback or remove it.
        Callback cb = callback_;
        cb();
    }
}

} // namespace engine
