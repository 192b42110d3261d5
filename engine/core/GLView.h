// The view: the window's size in device pixels and how the game's design
// frame maps onto it. One scale factor s serves both axes:
//   FixedHeight: s = H / designHeight, visible width  = ceil(W / s)
//   FixedWidth:  s = W / designWidth,  visible height = ceil(H / s)
// The design frame is centred in the window: whatever the frame leaves free
// (or, in a window a little too narrow, cuts) is split evenly between the
// two sides, and the visible origin is negative by one half of it. Touches
// come back through the same offset, so design coordinates never change.
#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/Platform.h"

#include <memory>
#include <string>

namespace engine {

enum class ResolutionPolicy { FixedHeight, FixedWidth };

class GLView {
public:
    // Opens the platform's window with the declared context attributes and
    // takes its size in pixels as the frame size.
    static std::unique_ptr<GLView> create(const std::string& viewName);
    explicit GLView(std::string viewName);

    const std::string& getViewName() const { return viewName_; }

    void setFrameSize(float pixelWidth, float pixelHeight);
    Size getFrameSize() const { return frameSize_; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // The part of design space the screen shows, from its bottom-left corner.
    Size getVisibleSize() const { return visibleSize_; }
    Vec2 getVisibleOrigin() const { return visibleOrigin_; }
    // Device pixels from the window's top-left corner to the design frame's:
    // half the pixels the frame leaves free on each axis.
    Vec2 getFrameOffset() const { return offset_; }
    float getScaleX() const { return scale_; }
    float getScaleY() const { return scale_; }

    // Device pixels have their origin at the top-left, y downwards.
    Vec2 pixelToDesign(Vec2 pixel) const;
    Vec2 designToPixel(Vec2 design) const;

    // The design frame the game declares before it opens its view: a new
    // view starts with it as its design and frame size, and the director
    // reports it while there is no view. Zero until the game sets it.
    static void setDefaultDesignSize(Size size) { defaultDesignSize_ = size; }
    static Size getDefaultDesignSize() { return defaultDesignSize_; }

    static void setGLContextAttrs(const GLContextAttrs& attrs) { contextAttrs_ = attrs; }
    static GLContextAttrs getGLContextAttrs() { return contextAttrs_; }

private:
    void updateScale();

    std::string viewName_;
    Size frameSize_ = defaultDesignSize_;
    Size designSize_ = defaultDesignSize_;
    Size visibleSize_ = defaultDesignSize_;
    Vec2 visibleOrigin_;
    Vec2 offset_;
    ResolutionPolicy policy_ = ResolutionPolicy::FixedWidth;
    float scale_ = 1.0f;

    static GLContextAttrs contextAttrs_;
    static inline Size defaultDesignSize_;
};

} // namespace engine
