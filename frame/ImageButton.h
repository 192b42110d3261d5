// The game's image buttons: the file as the normal image, and a second
// sprite of the same file tinted grey (166, 166, 166) as the pressed image.
// The caller adds the button to a Menu, which owns it; playing the click
// sound is the callback's business.
#pragma once

#include "engine/scene/MenuItemSprite.h"

#include <functional>
#include <memory>
#include <string>

std::unique_ptr<engine::MenuItemSprite> makeImageButton(const std::string& file,
                                                        std::function<void()> callback);
