/*
 * Routes one touch at a time to the menu's items. onTouchBegan() claims a touch only when itemAt()
 * finds an item, and stores its id; moves then shift the selected state between items, and the end
 * activates the item still under the finger. pressed_ and touchId_ hold this state between events,
 * and release() clears both.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

std::unique_ptr<Menu> Menu::create() {
    return std::make_unique<Menu>();
}

Menu::Menu() {
    setPosition(0, 0);
    auto listener = std::make_unique<EventListenerTouchOneByOne>();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t) { onTouchCancelled(t); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        std::move(listener), this);
}

MenuItem* Menu::itemAt(Vec2 world) const {
    const auto& children = getChildren();
    // Sorting is put off until needed, so children added or re-ordered since the last draw are put
    // in place before the walk.
    const_cast<Menu*>(this)->sortAllChildren();
    // Top-most first, as drawn.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(it->get());
        if (!item || !item->isVisible() || !item->isEnabled()) {
            continue;
        }
        // An item shrunk to nothing (a panel scaling in from 0) has no inside.
        AffineTransform toWorld = item->getNodeToWorldTransform();
        if (toWorld.determinant() == 0.0f) {
            continue;
        }
        Vec2 local = toWorld.inverse().apply(world);
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) {
            return item;
        }
    }
    return nullptr;
}

// Only compares addresses and never reads through pressed_ before a match, because the item may
// have been removed and destroyed since it was pressed.
MenuItem* Menu::pressedItem() const {
    for (const auto& c : getChildren()) {
        if (c.get() == pressed_) {
            return pressed_;
        }
    }
    return nullptr;
}

bool Menu::isFollowed(const Touch* touch) const {
    return touchId_ != noTouch && touch->getId() == touchId_;
}

bool Menu::onTouchBegan(Touch* touch) {
    if (!enabled_ || touchId_ != noTouch) {
        return false;
    }
    pressed_ = itemAt(touch->getLocation());
    if (!pressed_) {
        return false;
    }
    touchId_ = touch->getId();
    pressed_->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!isFollowed(touch)) {
        return;
    }
    MenuItem* current = pressedItem();
    MenuItem* under = itemAt(touch->getLocation());
    if (under == current) {
        return;
    }
    if (current) {
        current->unselected();
    }
    // This becomes null when the finger is on no item, but touchId_ stays, so sliding back or onto
    // another item selects again.
    pressed_ = under;
    if (under) {
        under->selected();
    }
}

void Menu::onTouchEnded(Touch* touch) {
    if (!isFollowed(touch)) {
        return;
    }
    MenuItem* item = pressedItem();
    // The state is cleared before activate(), whose call-back may remove the item or start a scene
    // change; nothing of the menu is used after it.
    release();
    // An up may arrive away from the last move (or with no move at all).
    if (item && itemAt(touch->getLocation()) == item) {
        item->activate();
    }
}

void Menu::onTouchCancelled(Touch* touch) {
    if (isFollowed(touch)) {
        release();
    }
}

void Menu::release() {
    if (MenuItem* item = pressedItem()) {
        item->unselected();
    }
    pressed_ = nullptr;
    touchId_ = noTouch;
}

void Menu::onExit() {
    release();
    Layer::onExit();
}

} // namespace engine
