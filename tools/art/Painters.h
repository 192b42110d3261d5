// Painters shared by several groups of pictures: a word on its own, a word on
// a banner, a button with an icon and a caption.
#pragma once

#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/Picture.h"

#include <string>

namespace art {

class Painters {
public:
    // Just the text, as large as fits with a margin.
    static Picture word(const std::string& name, int width, int height, const std::string& text,
                        const TextStyle& style);
    // The text on a dark rounded band with a light rim.
    static Picture banner(const std::string& name, int width, int height, const std::string& text,
                          const TextStyle& style);
    // A button of the game's style with an icon at its left and a caption.
    static Picture iconButton(const std::string& name, int width, int height, Icon icon,
                              const std::string& caption);
    // A button of the game's style with a caption only.
    static Picture textButton(const std::string& name, int width, int height,
                              const std::string& caption);
    // A round button of the game's style with an icon.
    static Picture roundButton(const std::string& name, int diameter, Icon icon);
};

} // namespace art
