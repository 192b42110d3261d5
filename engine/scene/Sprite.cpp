/*
 * Shows one rectangle of a texture as a single quad. Setting a new texture or a rectangle also
 * sets the content size, and draw() stretches the rectangle over whatever the content size is by
 * then.
 */
#include "engine/scene/Sprite.h"

#include "engine/core/Director.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/QuadBuilder.h"

#include <nlohmann/json.hpp>

namespace engine {

std::unique_ptr<Sprite> Sprite::create(const std::string& file) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(file);
    return sprite;
}

std::unique_ptr<Sprite> Sprite::createWithTexture(std::shared_ptr<Texture> texture) {
    auto sprite = std::make_unique<Sprite>();
    sprite->setTexture(std::move(texture));
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

void Sprite::setTexture(const std::string& file) {
    // Setting the same file again keeps the current rectangle and size. After a failed load
    // texture_ is null, so the file is tried again.
    if (file == file_ && texture_) {
        return;
    }
    setTexture(Director::getInstance()->getTextureCache()->addImage(file));
    // Set last, because the overload just called overwrites file_ with the texture's own name, or
    // clears it for null.
    file_ = file;
}

void Sprite::setTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    file_ = texture_ ? texture_->getName() : std::string();
    if (texture_) {
        setTextureRect(Rect(0, 0, static_cast<float>(texture_->getWidth()),
                            static_cast<float>(texture_->getHeight())));
    } else {
        rect_ = Rect();
        setContentSize({0, 0});
    }
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity) {
    if (!texture_) {
        return;
    }
    float tw = static_cast<float>(texture_->getWidth());
    float th = static_cast<float>(texture_->getHeight());
    // Pixels become fractions of the texture: x 64 in an image 256 wide gives u 0.25.
    Rect uv(rect_.getMinX() / tw, rect_.getMinY() / th, rect_.size.width / tw,
            rect_.size.height / th);
    Size s = getContentSize();
    addQuad(queue, texture_->getId(), blend_, world, Rect(0, 0, s.width, s.height), uv, getColor(),
            displayedOpacity);
}

void Sprite::describe(nlohmann::json& out) const {
    out["image"] = file_;
}

} // namespace engine
