// A window at another scale than the design: the pictures kept at the
// window's scale draw what stretching them at every draw drew, within the
// screenshot tests' tolerance, on the menu, a dealt board and the pause
// panel; and the window's partial redraws still leave a whole redraw's
// pixels.
#include "app/ControlAudio.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/GameApp.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/HeadlessWindowTest.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using engine::Director;

class ScaledWindowTest : public testsupport::HeadlessWindowTest {
protected:
    void SetUp() override {
        // What a 1080-pixel screen gives a new player.
        startPlatform(583, 972);
        useStore();
        launchGame();
    }
    // The frame as the window shows it, drawn with the kept pictures, then
    // with every picture stretched as it is drawn.
    void expectSameAsStretched(const char* when) {
        SCOPED_TRACE(when);
        engine::PixelImage shown;
        ASSERT_TRUE(platform->readFrame(shown));
        testsupport::Picture kept = screenshot("kept.png");
        platform->setPrescale(false);
        testsupport::Picture stretched = screenshot("stretched.png");
        platform->setPrescale(true);
        ASSERT_EQ(kept.width(), 583);
        ASSERT_EQ(stretched.width(), kept.width());
        ASSERT_EQ(stretched.height(), kept.height());
        size_t differ = 0, unlikeWindow = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                differ += !testsupport::sameColour(kept.at(x, y), stretched.at(x, y), 2);
                const uint8_t* s = shown.rgba.data() + 4 * (static_cast<size_t>(y) * 583 + x);
                unlikeWindow += !testsupport::sameColour(kept.at(x, y), {s[0], s[1], s[2], 255}, 0);
            }
        }
        EXPECT_EQ(differ, 0u) << "pixels unlike the stretched drawing";
        EXPECT_EQ(unlikeWindow, 0u) << "pixels of the window unlike a whole redraw";
    }
};

TEST_F(ScaledWindowTest, KeptPicturesDrawWhatStretchingThemDrew) {
    frames(30);
    expectSameAsStretched("menu");
    engine::EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    touches->dispatchTouchBegan(0, {384, 970});
    touches->dispatchTouchEnded(0, {384, 970});
    frames(120);
    expectSameAsStretched("a dealt board");
    touches->dispatchTouchBegan(0, {204, 220});
    touches->dispatchTouchMoved(0, {230, 400});
    frames(4);
    expectSameAsStretched("a piece dragged");
    touches->dispatchTouchEnded(0, {230, 400});
    touches->dispatchKeyReleased(engine::KeyCode::Back);
    frames(40);
    expectSameAsStretched("the pause panel");
}

} // namespace
