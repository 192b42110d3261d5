// The window's frugal drawing, on the headless window (the same drawing code
// as a real one): a still frame is never presented again, a moving node
// pushes exactly the tiles of its old and new bounds, a chain of partial
// redraws through the menu, a drag and the pause panel leaves the very
// pixels a whole redraw gives, over the still pixels kept under the changes
// too, and the loop's sleep ends when input arrives.
#include "app/ControlAudio.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/GameApp.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/HeadlessWindowTest.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using backend::PixelRect;
using engine::Director;

class WindowDrawingTest : public testsupport::HeadlessWindowTest {
protected:
    void SetUp() override {
        startPlatform();
        useStore();
    }
    engine::EventDispatcher* touches() { return Director::getInstance()->getEventDispatcher(); }
    uint64_t presents() const { return platform->presentStats().presents; }

    // The window's picture now, against the whole frame drawn afresh.
    void expectSameAsWholeRedraw(const char* when) {
        SCOPED_TRACE(when);
        engine::PixelImage shown;
        ASSERT_TRUE(platform->readFrame(shown));
        engine::RenderQueue queue;
        Director::getInstance()->drawScene(queue);
        const std::string path = (dir / "whole.png").string();
        ASSERT_TRUE(
            platform->saveScreenshot(queue, *Director::getInstance()->getOpenGLView(), path));
        testsupport::Picture whole(path);
        ASSERT_EQ(whole.width(), shown.width);
        ASSERT_EQ(whole.height(), shown.height);
        size_t differ = 0;
        for (size_t i = 0; i < shown.rgba.size(); i += 4) {
            for (size_t c = 0; c < 3; ++c) {
                if (shown.rgba[i + c] != whole.rgba()[i + c]) {
                    ++differ;
                    break;
                }
            }
        }
        EXPECT_EQ(differ, 0u) << "pixels that differ from a whole redraw";
    }

    // A window at the design size, for a scene the test builds itself.
    Director* openDesignWindow(const char* title) {
        int w = 0, h = 0;
        EXPECT_TRUE(platform->createWindow(title, {}, w, h));
        Director* director = Director::getInstance();
        director->setOpenGLView(engine::GLView::create(title));
        director->getOpenGLView()->setDesignResolutionSize(768, 1280,
                                                           engine::ResolutionPolicy::FixedWidth);
        return director;
    }
    static engine::Sprite* place(engine::Scene& scene, const char* file, float x, float y) {
        auto sprite = engine::Sprite::create(file);
        engine::Sprite* placed = sprite.get();
        placed->setAnchorPoint({0, 0});
        placed->setPosition(x, y);
        scene.addChild(std::move(sprite));
        return placed;
    }
    // The frame drawn and handed to the window, as the loop does.
    void present() {
        engine::RenderQueue queue;
        Director::getInstance()->drawScene(queue);
        platform->present(queue, *Director::getInstance()->getOpenGLView());
    }
};

TEST_F(WindowDrawingTest, AStillBoardPresentsNothingForSeconds) {
    launchGame();
    touches()->dispatchTouchBegan(0, {384, 970});
    touches()->dispatchTouchEnded(0, {384, 970});
    // The deal and the tray's slide-in are over well within four seconds.
    frames(240);
    const uint64_t before = presents();
    const uint64_t stepped = Director::getInstance()->getTotalFrames();
    frames(300);
    EXPECT_EQ(Director::getInstance()->getTotalFrames(), stepped + 300) << "the game still steps";
    EXPECT_EQ(presents(), before) << "five seconds of a still board draw nothing";
}

TEST_F(WindowDrawingTest, PartialRedrawsLeaveWhatAWholeRedrawDraws) {
    launchGame();
    frames(1);
    EXPECT_EQ(platform->presentStats().fullPresents, 1u) << "the first frame is whole";
    // The menu's particles move every frame.
    for (int checkpoint = 0; checkpoint < 3; ++checkpoint) {
        frames(20);
        expectSameAsWholeRedraw("menu");
    }
    touches()->dispatchTouchBegan(0, {384, 970});
    touches()->dispatchTouchEnded(0, {384, 970});
    frames(8);
    expectSameAsWholeRedraw("the board being dealt");
    frames(100);
    // A piece dragged from the tray over the board, its shadow following.
    touches()->dispatchTouchBegan(0, {204, 220});
    for (int i = 1; i <= 12; ++i) {
        touches()->dispatchTouchMoved(0, {204.0f - i, 220.0f + 15.0f * i});
        frames(2);
        if (i % 4 == 0) {
            expectSameAsWholeRedraw("a piece dragged");
        }
    }
    touches()->dispatchTouchEnded(0, {192, 400});
    frames(40);
    expectSameAsWholeRedraw("the piece placed");
    touches()->dispatchKeyReleased(engine::KeyCode::Back);
    frames(6);
    expectSameAsWholeRedraw("the pause panel opening");
    frames(40);
    expectSameAsWholeRedraw("the pause panel");
    const auto& stats = platform->presentStats();
    EXPECT_LT(stats.fullPresents * 4, stats.presents) << "most frames are drawn in part";
}

TEST_F(WindowDrawingTest, SpritesKeptAtTheirShownSizesDrawWhatStretchingThemDraws) {
    // The menu's particles and the tray's pieces are pictures shown smaller
    // or larger than they are: drawn from copies kept at those sizes, the
    // frame must be the very one SDL's stretching at every draw gives.
    launchGame();
    auto expectSameAsStretched = [&](const char* when) {
        SCOPED_TRACE(when);
        testsupport::Picture kept = screenshot("kept.png");
        platform->setPrescale(false);
        testsupport::Picture stretched = screenshot("stretched.png");
        platform->setPrescale(true);
        ASSERT_EQ(stretched.width(), kept.width());
        ASSERT_EQ(stretched.height(), kept.height());
        size_t differ = 0;
        for (int y = 0; y < kept.height(); ++y) {
            for (int x = 0; x < kept.width(); ++x) {
                differ += !testsupport::sameColour(kept.at(x, y), stretched.at(x, y), 0);
            }
        }
        EXPECT_EQ(differ, 0u) << "pixels unlike the stretched drawing";
    };
    for (int checkpoint = 0; checkpoint < 3; ++checkpoint) {
        frames(20);
        expectSameAsStretched("menu");
    }
    touches()->dispatchTouchBegan(0, {384, 970});
    touches()->dispatchTouchEnded(0, {384, 970});
    frames(120);
    expectSameAsStretched("a dealt board");
    touches()->dispatchTouchBegan(0, {204, 220});
    touches()->dispatchTouchMoved(0, {230, 400});
    frames(4);
    expectSameAsStretched("a piece dragged");
}

TEST_F(WindowDrawingTest, OneMovingNodePushesExactlyTheTilesOfItsOldAndNewBounds) {
    Director* director = openDesignWindow("moving");
    auto scene = engine::Scene::create();
    place(*scene, "pop/bg_game.jpg", 0, 0);
    engine::Sprite* moving = place(*scene, "newimg/1.png", 300, 300);
    const engine::Size size = moving->getContentSize();
    ASSERT_GT(size.width, 0);
    director->runWithScene(std::move(scene));
    director->applyPendingScene();

    present();
    moving->setPosition(600, 700);
    present();

    // Design bounds, a pixel of margin, then out to whole 16-pixel tiles;
    // y turns downwards from the top of the 1280-pixel frame.
    auto tiles = [&](int x, int y) {
        const int left = (x - 1) / 16 * 16;
        const int top = (1280 - y - static_cast<int>(size.height) - 1) / 16 * 16;
        const int right = (x + static_cast<int>(size.width) + 1 + 15) / 16 * 16;
        const int bottom = (1280 - y + 1 + 15) / 16 * 16;
        return PixelRect{left, top, right - left, bottom - top};
    };
    const auto& stats = platform->presentStats();
    EXPECT_EQ(stats.presents, 2u);
    EXPECT_EQ(stats.fullPresents, 1u);
    EXPECT_EQ(stats.lastRects, (std::vector<PixelRect>{tiles(600, 700), tiles(300, 300)}));
    expectSameAsWholeRedraw("the node moved");
}

TEST_F(WindowDrawingTest, TheStillPixelsKeptUnderAChangeGoWhenAQuadAmongThemChanges) {
    // A backdrop and four still pieces under a piece that moves over them,
    // back and forth: once it has moved a few frames, all five below it are
    // kept and copied in. A change to one of them ends that before the
    // frame that shows it; the pixels are kept afresh, from below it, once
    // the moving piece has moved a few frames more. Changed last first, so
    // that each change falls among the kept quads.
    Director* director = openDesignWindow("underlay");
    auto scene = engine::Scene::create();
    place(*scene, "pop/bg_game.jpg", 0, 0);
    std::vector<engine::Sprite*> still;
    for (int i = 0; i < 4; ++i) {
        still.push_back(
            place(*scene, "newimg/1.png", 300.0f + 100 * (i % 2), 500.0f + 120 * (i / 2)));
    }
    engine::Sprite* moving = place(*scene, "newimg/2.png", 250, 560);
    director->runWithScene(std::move(scene));
    director->applyPendingScene();
    const auto& stats = platform->presentStats();
    int frame = 0;
    auto move = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            moving->setPosition(250.0f + 40.0f * (frame % 6), 560);
            present();
        }
    };
    present();
    move(24);
    EXPECT_GE(stats.underlaysDrawn, 1u);
    EXPECT_GE(stats.overUnderlay, 16u) << "most presents over the kept pixels";
    expectSameAsWholeRedraw("over the kept pixels");

    struct Change {
        const char* what;
        std::function<void(engine::Sprite&)> make;
    };
    const Change changes[] = {
        {"a still piece moved", [](engine::Sprite& s) { s.setPosition(330, 520); }},
        {"a still piece faded", [](engine::Sprite& s) { s.setOpacity(120); }},
        {"a still piece tinted",
         [](engine::Sprite& s) {
             s.setColor({200, 90, 40});
         }},
        {"a still piece shows another picture",
         [](engine::Sprite& s) { s.setTexture("newimg/3.png"); }},
    };
    uint64_t drawn = stats.underlaysDrawn;
    for (size_t c = 0; c < std::size(changes); ++c) {
        SCOPED_TRACE(changes[c].what);
        changes[c].make(*still[still.size() - 1 - c]);
        const uint64_t over = stats.overUnderlay;
        move(1);
        EXPECT_EQ(stats.overUnderlay, over) << "the kept pixels are stale";
        expectSameAsWholeRedraw(changes[c].what);
        move(24);
        EXPECT_GT(stats.underlaysDrawn, drawn) << "kept afresh once the change is over";
        EXPECT_GT(stats.overUnderlay, over + 16);
        drawn = stats.underlaysDrawn;
        expectSameAsWholeRedraw("over the pixels kept afresh");
    }
    EXPECT_EQ(stats.fullPresents, 1u);
}

// The menu's sparkles over its logo and a piece dragged over the board, at
// the design size and at a scaled window (where the pictures below are
// stretched copies), drawn over the pixels kept under them.
class WindowUnderlayChain : public WindowDrawingTest,
                            public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        startPlatform(GetParam().first, GetParam().second);
        useStore();
    }
};

TEST_P(WindowUnderlayChain, DrawsWhatAWholeRedrawDraws) {
    launchGame();
    const auto& stats = platform->presentStats();
    frames(1);
    for (int checkpoint = 0; checkpoint < 3; ++checkpoint) {
        frames(20);
        expectSameAsWholeRedraw("menu");
    }
    EXPECT_GT(stats.overUnderlay, 50u) << "the menu's frames drawn over the kept pixels";
    EXPECT_LE(stats.underlaysDrawn, 4u);

    touches()->dispatchTouchBegan(0, {384, 970});
    touches()->dispatchTouchEnded(0, {384, 970});
    frames(120);
    const uint64_t presents = stats.presents;
    const uint64_t over = stats.overUnderlay;
    const uint64_t drawn = stats.underlaysDrawn;
    touches()->dispatchTouchBegan(0, {204, 220});
    for (int i = 1; i <= 36; ++i) {
        touches()->dispatchTouchMoved(0, {204.0f + 5.0f * (i % 7), 220.0f + 18.0f * i});
        frames(2);
        if (i % 12 == 0) {
            expectSameAsWholeRedraw("a piece dragged");
        }
    }
    const uint64_t dragged = stats.presents - presents;
    EXPECT_GT((stats.overUnderlay - over) * 2, dragged) << "most of the drag over kept pixels";
    EXPECT_LT((stats.underlaysDrawn - drawn) * 5, dragged) << "kept pixels drawn now and then";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowUnderlayChain,
                         ::testing::Values(std::pair{768, 1280}, std::pair{583, 972}));

// The benchmarks' yardsticks beside the game's own drawing, over a second of
// the menu, whose sparkles change every frame: presents, and of them whole.
struct RedrawCase {
    backend::Redraw redraw;
    uint64_t presents;
    uint64_t whole;
};

class WindowRedrawYardsticks : public testsupport::HeadlessWindowTest,
                               public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(WindowRedrawYardsticks, DrawTheMenusFramesAsTheySay) {
    startPlatform(0, 0, GetParam().redraw);
    useStore();
    launchGame();
    frames(61);
    EXPECT_EQ(platform->presentStats().presents, GetParam().presents);
    EXPECT_EQ(platform->presentStats().fullPresents, GetParam().whole);
}

INSTANTIATE_TEST_SUITE_P(Redraw, WindowRedrawYardsticks,
                         ::testing::Values(RedrawCase{backend::Redraw::Changed, 61, 1},
                                           RedrawCase{backend::Redraw::Whole, 61, 61},
                                           RedrawCase{backend::Redraw::FirstOnly, 1, 1}));

TEST_F(WindowDrawingTest, TheLoopsSleepEndsWhenInputArrives) {
    int w = 0, h = 0;
    ASSERT_TRUE(platform->createWindow("sleep", {}, w, h));
    engine::InputEvent drained;
    while (platform->pollEvent(drained)) {
    }
    // A click pushed from SDL's timer thread 50 ms into a sleep of ten seconds.
    SDL_TimerID timer = SDL_AddTimer(
        50,
        [](Uint32, void*) -> Uint32 {
            SDL_Event event{};
            event.type = SDL_MOUSEBUTTONDOWN;
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = 10;
            event.button.y = 20;
            SDL_PushEvent(&event);
            return 0;
        },
        nullptr);
    ASSERT_NE(timer, 0);
    const auto start = std::chrono::steady_clock::now();
    platform->sleepSeconds(10.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    engine::InputEvent event;
    ASSERT_TRUE(platform->pollEvent(event)) << "the event that woke the sleep is still there";
    EXPECT_EQ(event.kind, engine::InputEvent::Kind::TouchDown);
}

} // namespace
