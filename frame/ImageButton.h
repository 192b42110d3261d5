// The game's image buttons: the file as the normal image, and a second
// sprite of the same file tinted grey (166, 166, 166) as the pressed image.
// The caller adds the button to a Menu, which owns it; playing the click
// sound is the callback's business.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

std::unique_ptr<engine::MenuItemSprite> makeImageButton(const std::string& file,
                                                        std::function<void()> callback);

// One button of a screen's button table: its picture, its place in the menu
// and the operation of `Host` it calls.
template <class Host> struct ImageButtonEntry {
    const char* file;
    engine::Vec2 at;
    void (Host::*press)();
};

// Adds the button to `menu`; a press calls the operation on `host`, which
// must outlive the menu (it owns it in every screen).
template <class Host>
engine::MenuItemSprite* addImageButton(engine::Menu* menu, Host& host,
                                       const ImageButtonEntry<Host>& entry) {
    auto item = makeImageButton(entry.file, [&host, press = entry.press] { (host.*press)(); });
    item->setPosition(entry.at);
    return menu->addChild(std::move(item));
}

// The buttons of a table, in its order.
template <class Host, std::size_t N>
void addImageButtons(engine::Menu* menu, Host& host, const ImageButtonEntry<Host> (&entries)[N]) {
    for (const ImageButtonEntry<Host>& entry : entries) {
        addImageButton(menu, host, entry);
    }
}
