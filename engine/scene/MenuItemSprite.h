// An image button: shows its normal image, or its pressed image while a
// finger is on it. Its size is the normal image's.
#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

class Sprite;

class MenuItemSprite : public MenuItem {
public:
    static std::unique_ptr<MenuItemSprite>
    create(std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> pressed, Callback callback);

    Sprite* getNormalImage() const { return normal_; }
    Sprite* getSelectedImage() const { return pressed_; }
    // Replaces one of the two images (for a toggle such as a music icon).
    void setNormalImage(std::unique_ptr<Sprite> normal);
    void setSelectedImage(std::unique_ptr<Sprite> pressed);

    void selected() override;
    void unselected() override;

protected:
    void describe(nlohmann::json& out) const override;

private:
    void showImages();

    Sprite* normal_ = nullptr;
    Sprite* pressed_ = nullptr;
};

} // namespace engine
