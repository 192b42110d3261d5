/*
 * Shows a string as one textured quad, with the platform drawing the text into an image.
 * setString() calls render(), which replaces the texture and takes the node's size from the image;
 * draw() then only places that texture. The text colour is applied in draw(), so changing it needs
 * no new rendering.
 */
#include "engine/scene/Label.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Platform.h"
#include "engine/core/Texture.h"
#include "engine/scene/QuadBuilder.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<Label> Label::createWithTTF(const std::string& text, const std::string& fontFile,
                                            float fontSize) {
    auto label = std::make_unique<Label>(fontFile, fontSize);
    label->setString(text);
    return label;
}

Label::Label(std::string fontFile, float fontSize)
    : fontFile_(std::move(fontFile)), fontSize_(fontSize) {
    setAnchorPoint({0.5f, 0.5f});
}

void Label::setString(const std::string& text) {
    // The same text is skipped only if it is already rendered or empty, so setting it again after
    // a failed render tries once more.
    if (text == text_ && (texture_ || text.empty())) {
        return;
    }
    text_ = text;
    render();
}

void Label::render() {
    // Texture and size are cleared first, so an early return leaves nothing of the old text
    // behind.
    texture_.reset();
    setContentSize({0, 0});
    if (text_.empty()) {
        return;
    }
    FileUtils* files = FileUtils::getInstance();
    std::string path = files->fullPathForFilename(fontFile_);
    PixelImage image;
    // The platform takes whole points: 23.5 becomes 24.
    int points = static_cast<int>(std::lround(fontSize_));
    if (path.empty() || !platform().renderText(path, points, text_, image)) {
        files->reportMissing(fontFile_);
        return;
    }
    texture_ = Texture::createFromImage(image, fontFile_);
    if (texture_) {
        setContentSize({static_cast<float>(image.width), static_cast<float>(image.height)});
    }
}

void Label::draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) {
    if (!texture_) {
        return;
    }
    Color3B tint = getColor();
    // Channels multiply as fractions of 255: a tint of 200 with a text colour of 128 gives 25600 /
    // 255, cut to 100.
    Color3B c(static_cast<uint8_t>(tint.r * textColor_.r / 255),
              static_cast<uint8_t>(tint.g * textColor_.g / 255),
              static_cast<uint8_t>(tint.b * textColor_.b / 255));
    auto opacity = static_cast<uint8_t>(displayedOpacity * textColor_.a / 255);
    Size s = getContentSize();
    addQuad(queue, texture_->getId(), BlendMode::Alpha, world, Rect(0, 0, s.width, s.height),
            Rect(0, 0, 1, 1), c, opacity);
}

void Label::describe(nlohmann::json& out) const {
    out["text"] = text_;
    out["font"] = fontFile_;
    out["fontSize"] = fontSize_;
    out["textColor"] = {textColor_.r, textColor_.g, textColor_.b, textColor_.a};
}

} // namespace engine
