#include "engine/core/GLView.h"

#include <gtest/gtest.h>

namespace {

using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;

// Frames whose free side is an exact multiple of the scale: the visible size
// is that multiple, not one more (a float scale rounds the quotient up past
// the whole number).
TEST(GLViewTest, VisibleSizeOfAnExactMultipleIsNotRoundedUp) {
    struct Case {
        float width, height;
        ResolutionPolicy policy;
        Size visible;
    };
    const Case cases[] = {
        {100, 125, ResolutionPolicy::FixedWidth, {768, 960}},
        {100, 250, ResolutionPolicy::FixedWidth, {768, 1920}},
        {312, 416, ResolutionPolicy::FixedHeight, {960, 1280}},
        {1080, 1920, ResolutionPolicy::FixedWidth, {768, 1366}},
    };
    for (const Case& c : cases) {
        GLView view("test");
        view.setFrameSize(c.width, c.height);
        view.setDesignResolutionSize(768, 1280, c.policy);
        EXPECT_EQ(view.getVisibleSize(), c.visible) << c.width << " x " << c.height;
    }
}

// The frame sits in the middle of a window of any shape: a touch at the
// window's centre is the frame's centre, and the frame's corners are where
// the free space on each side ends.
TEST(GLViewTest, TheFrameIsCentredAndTouchesMapThroughTheOffset) {
    struct Case {
        const char* name;
        float width, height;
        ResolutionPolicy policy;
        engine::Vec2 offset;        // device pixels, from the top-left
        engine::Vec2 visibleOrigin; // design pixels
    };
    const Case cases[] = {
        // 0.84375 a design pixel: the frame is 648 wide, 636 free each side.
        {"wide 1920 x 1080", 1920, 1080, ResolutionPolicy::FixedHeight, {636, 0}, {-753.7778f, 0}},
        // 1.40625: the frame is 1800 high, 300 free above and below.
        {"tall 1080 x 2400", 1080, 2400, ResolutionPolicy::FixedWidth, {0, 300}, {0, -213.3333f}},
        {"exact 768 x 1280", 768, 1280, ResolutionPolicy::FixedHeight, {0, 0}, {0, 0}},
        // Just too narrow for the full height: the cut is split as well.
        {"narrow 740 x 1256", 740, 1256, ResolutionPolicy::FixedHeight, {-7, 0}, {7.1338f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GLView view("test");
        view.setFrameSize(c.width, c.height);
        view.setDesignResolutionSize(768, 1280, c.policy);
        EXPECT_EQ(view.getFrameOffset(), c.offset);
        EXPECT_NEAR(view.getVisibleOrigin().x, c.visibleOrigin.x, 1e-3);
        EXPECT_NEAR(view.getVisibleOrigin().y, c.visibleOrigin.y, 1e-3);

        const engine::Vec2 centre = view.pixelToDesign({c.width / 2, c.height / 2});
        EXPECT_NEAR(centre.x, 384, 1.0) << "centre";
        EXPECT_NEAR(centre.y, 640, 1.0) << "centre";
        const engine::Vec2 bottomLeft = view.pixelToDesign({c.offset.x, c.height - c.offset.y});
        EXPECT_NEAR(bottomLeft.x, 0, 1e-3);
        EXPECT_NEAR(bottomLeft.y, 0, 1e-3);
        const engine::Vec2 topRight = view.designToPixel({768, 1280});
        EXPECT_NEAR(topRight.x, c.width - c.offset.x, 1.0);
        EXPECT_NEAR(topRight.y, c.offset.y, 1.0);
        // Drawing and touching are one mapping, both ways.
        const engine::Vec2 back = view.pixelToDesign(view.designToPixel({100, 1000}));
        EXPECT_NEAR(back.x, 100, 1e-3);
        EXPECT_NEAR(back.y, 1000, 1e-3);
    }
}

} // namespace
