/*
 * Swaps two child sprites according to the selected state. The node tree owns the sprites, and
 * normal_ and pressed_ only point at them. Each change of image or state ends in showImages(),
 * which sets both visibilities again.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/scene/Sprite.h"

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<MenuItemSprite> MenuItemSprite::create(std::unique_ptr<Sprite> normal,
                                                       std::unique_ptr<Sprite> pressed,
                                                       Callback callback) {
    auto item = std::make_unique<MenuItemSprite>();
    item->setNormalImage(std::move(normal));
    item->setSelectedImage(std::move(pressed));
    item->setCallback(std::move(callback));
    return item;
}

void MenuItemSprite::setNormalImage(std::unique_ptr<Sprite> normal) {
    if (normal_) {
        removeChild(normal_);
    }
    // The pointer is overwritten even for a null sprite, so it does not keep pointing at the
    // removed child.
    normal_ = normal ? addChild(std::move(normal)) : nullptr;
    if (normal_) {
        normal_->setAnchorPoint({0, 0});
        normal_->setPosition(0, 0);
        // Only the normal image sets the size, so the touch area stays the same while pressed.
        setContentSize(normal_->getContentSize());
    }
    showImages();
}

void MenuItemSprite::setSelectedImage(std::unique_ptr<Sprite> pressed) {
    if (pressed_) {
        removeChild(pressed_);
    }
    pressed_ = pressed ? addChild(std::move(pressed)) : nullptr;
    if (pressed_) {
        pressed_->setAnchorPoint({0, 0});
        pressed_->setPosition(0, 0);
    }
    showImages();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::showImages() {
    // Without a pressed image the normal one stays visible, so the button does not vanish under
    // the finger.
    bool pressed = isSelected() && pressed_;
    if (normal_) {
        normal_->setVisible(!pressed);
    }
    if (pressed_) {
        pressed_->setVisible(pressed);
    }
}

void MenuItemSprite::describe(nlohmann::json& out) const {
    out["image"] = normal_ ? normal_->getFileName() : std::string();
    out["selected"] = isSelected();
}

} // namespace engine
