// A picture from an image file, sized from the image, anchored at its centre.
// A file that cannot be loaded leaves an empty sprite (size 0, draws nothing)
// that still keeps the file name, so the game goes on without it.
#pragma once

#include "engine/core/RenderQueue.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

class Sprite : public Node {
public:
    static std::unique_ptr<Sprite> create(const std::string& file);
    static std::unique_ptr<Sprite> createWithTexture(std::shared_ptr<Texture> texture);
    Sprite();

    // Shows another file; the content size follows the new image.
    void setTexture(const std::string& file);
    void setTexture(std::shared_ptr<Texture> texture);
    // A region of the texture, in its pixels from the top-left.
    void setTextureRect(const Rect& rect);
    const std::string& getFileName() const { return file_; }
    const std::shared_ptr<Texture>& getTexture() const { return texture_; }

    void setBlendMode(BlendMode blend) { blend_ = blend; }

protected:
    void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) override;
    void describe(nlohmann::json& out) const override;

private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
