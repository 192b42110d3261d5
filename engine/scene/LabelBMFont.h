// Text drawn from a bitmap font (.fnt and its page images), anchored at its
// centre. Width is the sum of the glyph advances, height the line height
// times the number of lines.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class BMFont;

class LabelBMFont : public Node {
public:
    static std::unique_ptr<LabelBMFont> create(const std::string& text, const std::string& fntFile);
    explicit LabelBMFont(std::string fntFile);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    const std::string& getFntFile() const { return fntFile_; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;

private:
    void layout();

    std::string fntFile_;
    std::string text_;
    std::shared_ptr<BMFont> font_;
};

} // namespace engine
