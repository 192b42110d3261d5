/*
 * Builds a button from one image file, loading two sprites because the button takes ownership of
 * each and only the pressed one is tinted.
 */
#include "frame/ImageButton.h"

#include "engine/scene/Sprite.h"

std::unique_ptr<engine::MenuItemSprite> makeImageButton(const std::string& file,
                                                        std::function<void()> callback) {
    auto pressed = engine::Sprite::create(file);
    pressed->setColor({166, 166, 166});
    return engine::MenuItemSprite::create(engine::Sprite::create(file), std::move(pressed),
                                          std::move(callback));
}
