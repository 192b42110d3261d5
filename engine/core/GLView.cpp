#include "engine/core/GLView.h"

#include <cmath>

namespace engine {

namespace {

float visibleSide(float frameSide, float designFixed, float frameFixed) {
    return static_cast<float>(std::ceil(static_cast<double>(frameSide) * designFixed / frameFixed));
}

} // namespace

GLContextAttrs GLView::contextAttrs_;

std::unique_ptr<GLView> GLView::create(const std::string& viewName) {
    auto view = std::make_unique<GLView>(viewName);
    int w = 0, h = 0;
    if (platform().createWindow(viewName, contextAttrs_, w, h) && w > 0 && h > 0) {
        view->setFrameSize(static_cast<float>(w), static_cast<float>(h));
    }
    return view;
}

GLView::GLView(std::string viewName) : viewName_(std::move(viewName)) {}

void GLView::setFrameSize(float pixelWidth, float pixelHeight) {
    frameSize_ = {pixelWidth, pixelHeight};
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = {width, height};
    policy_ = policy;
    updateScale();
}

void GLView::updateScale() {
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || designSize_.width <= 0 ||
        designSize_.height <= 0) {
        scale_ = 1.0f;
        visibleSize_ = designSize_;
        visibleOrigin_ = {};
        offset_ = {};
        return;
    }
    // The visible side is ceil(frame / s) with s = frame' / design', taken as
    // one quotient in double: a float s rounds, and a window whose side is an
    // exact multiple (100 x 125 at fixed width shows exactly 960 rows) would get
    // one design pixel too many.
    if (policy_ == ResolutionPolicy::FixedHeight) {
        scale_ = frameSize_.height / designSize_.height;
        visibleSize_ = {visibleSide(frameSize_.width, designSize_.height, frameSize_.height),
                        designSize_.height};
    } else {
        scale_ = frameSize_.width / designSize_.width;
        visibleSize_ = {designSize_.width,
                        visibleSide(frameSize_.height, designSize_.width, frameSize_.width)};
    }
    // Whole pixels, so the frame's edges stay sharp.
    offset_ = {std::floor((frameSize_.width - designSize_.width * scale_) / 2.0f),
               std::floor((frameSize_.height - designSize_.height * scale_) / 2.0f)};
    visibleOrigin_ = {-offset_.x / scale_, -offset_.y / scale_};
}

Vec2 GLView::pixelToDesign(Vec2 pixel) const {
    return {(pixel.x - offset_.x) / scale_, (frameSize_.height - offset_.y - pixel.y) / scale_};
}

Vec2 GLView::designToPixel(Vec2 design) const {
    return {offset_.x + design.x * scale_, frameSize_.height - offset_.y - design.y * scale_};
}

} // namespace engine
