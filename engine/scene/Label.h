// Text set in a TrueType font file, sized from the rendered text and anchored
// at its centre. The text colour multiplies into the node's tint. A font that
// cannot be found leaves the label empty (after one log line).
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Label : public Node {
public:
    static std::unique_ptr<Label> createWithTTF(const std::string& text,
                                                const std::string& fontFile, float fontSize);
    Label(std::string fontFile, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setTextColor(Color4B color) { textColor_ = color; }
    Color4B getTextColor() const { return textColor_; }
    const std::string& getFontFile() const { return fontFile_; }
    float getFontSize() const { return fontSize_; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;

private:
    void render();

    std::string fontFile_;
    float fontSize_;
    std::string text_;
    Color4B textColor_;
    std::shared_ptr<Texture> texture_;
};

} // namespace engine
