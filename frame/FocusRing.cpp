/*
 * Makes four sprites from one corner picture and places them around a box; surround can be called
 * again whenever the box changes.
 */
#include "frame/FocusRing.h"

#include "engine/scene/Sprite.h"

std::unique_ptr<FocusRing> FocusRing::create() {
    return std::make_unique<FocusRing>();
}

FocusRing::FocusRing() {
    // Clockwise from the top-left: each corner is the picture turned a
    // quarter further.
    for (size_t i = 0; i < corners_.size(); ++i) {
        auto corner = engine::Sprite::create(kCorner);
        corner->setRotation(90.0f * static_cast<float>(i));
        corners_[i] = addChild(std::move(corner));
    }
}

void FocusRing::surround(const engine::Rect& box) {
    engine::Size size = corners_[0]->getContentSize();
    float halfW = size.width / 2.0f;
    float halfH = size.height / 2.0f;
    // Positions are the pictures' centres, hence the half sizes: for a box starting at x 100 and a
    // picture 20 wide, left is 100 - 6 + 10 = 104.
    float left = box.getMinX() - kMargin + halfW;
    float right = box.getMaxX() + kMargin - halfW;
    float top = box.getMaxY() + kMargin - halfH;
    float bottom = box.getMinY() - kMargin + halfH;
    // Same clockwise order as the turns given in the constructor.
    const engine::Vec2 at[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (size_t i = 0; i < corners_.size(); ++i) {
        corners_[i]->setPosition(at[i]);
    }
}
