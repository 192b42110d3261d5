/*
 * Lays out text with a bitmap font, one quad per glyph. layout() walks the text to measure it
 * whenever the string is set, and draw() repeats the same walk to place the glyphs, so both must
 * treat line breaks, kerning and unknown characters alike. With no font the label has size 0 and
 * draws nothing.
 */
#include "engine/scene/LabelBMFont.h"

#include "engine/core/Texture.h"
#include "engine/scene/BMFont.h"
#include "engine/scene/QuadBuilder.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<LabelBMFont> LabelBMFont::create(const std::string& text,
                                                 const std::string& fntFile) {
    auto label = std::make_unique<LabelBMFont>(fntFile);
    label->setString(text);
    return label;
}

LabelBMFont::LabelBMFont(std::string fntFile)
    : fntFile_(std::move(fntFile)), font_(BMFont::load(fntFile_)) {
    setAnchorPoint({0.5f, 0.5f});
}

void LabelBMFont::setString(const std::string& text) {
    text_ = text;
    layout();
}

void LabelBMFont::layout() {
    if (!font_) {
        setContentSize({0, 0});
        return;
    }
    // 64 bits: every number of a font is bounded, but a long enough text
    // would still carry an int past its range.
    int64_t width = 0, lineWidth = 0, lines = 1;
    // No kerning pair holds -1, since ids start at 0, so the first glyph of a line gets no
    // adjustment.
    int previous = -1;
    for (unsigned char ch : text_) {
        if (ch == '\n') {
            ++lines;
            lineWidth = 0;
            previous = -1;
            continue;
        }
        auto g = font_->glyphs.find(ch);
        if (g == font_->glyphs.end()) {
            continue;
        }
        auto k = font_->kerning.find({previous, ch});
        lineWidth += g->second.xadvance + (k == font_->kerning.end() ? 0 : k->second);
        width = std::max(width, lineWidth);
        previous = ch;
    }
    setContentSize({static_cast<float>(width), static_cast<float>(font_->lineHeight * lines)});
}

void LabelBMFont::draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) {
    if (!font_) {
        return;
    }
    // The y axis points up, so lines start at the full height and step down.
    float top = getContentSize().height;
    int64_t x = 0;
    int previous = -1;
    for (unsigned char ch : text_) {
        if (ch == '\n') {
            top -= static_cast<float>(font_->lineHeight);
            x = 0;
            previous = -1;
            continue;
        }
        auto it = font_->glyphs.find(ch);
        if (it == font_->glyphs.end()) {
            continue;
        }
        const BMGlyph& g = it->second;
        auto k = font_->kerning.find({previous, ch});
        x += k == font_->kerning.end() ? 0 : k->second;
        previous = ch;
        const Texture* page = g.page >= 0 && g.page < static_cast<int>(font_->pages.size())
                                  ? font_->pages[g.page].get()
                                  : nullptr;
        if (page && g.width > 0 && g.height > 0) {
            float tw = static_cast<float>(page->getWidth());
            float th = static_cast<float>(page->getHeight());
            // yoffset counts down from the top of the line, while the rectangle starts at its
            // bottom edge: top 64, yoffset 4 and height 20 put it at 40.
            Rect local(static_cast<float>(x + g.xoffset), top - g.yoffset - g.height,
                       static_cast<float>(g.width), static_cast<float>(g.height));
            Rect uv(g.x / tw, g.y / th, g.width / tw, g.height / th);
            addQuad(queue, page->getId(), BlendMode::Alpha, world, local, uv, getColor(),
                    displayedOpacity);
        }
        // The pen moves on even when no quad was added, so a glyph without a size, such as a
        // space, still takes its room.
        x += g.xadvance;
    }
}

void LabelBMFont::describe(nlohmann::json& out) const {
    out["text"] = text_;
    out["font"] = fntFile_;
}

} // namespace engine
