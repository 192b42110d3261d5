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

} // namespace
