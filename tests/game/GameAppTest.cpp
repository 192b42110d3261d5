// The application object: surface attributes, the view and design frame it
// sets up at launch (the scaling policy by screen shape), the first scene,
// and what leaving for the background and coming back do.
#include "game/GameApp.h"

#include "app/ControlAudio.h"
#include "engine/core/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Journal.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/JournalCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using engine::Director;
using engine::GLView;
using engine::ResolutionPolicy;
using engine::Size;

class GameAppTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The fixture starts with the journal off; these tests read it.
        engine::Journal::setEnabled(true);
        engine::UserDefault::setDirectory(dir.str());
    }
    void TearDown() override {
        engine::AudioEngine::end();
        ControlAudio::isMusic = true;
        GLView::setGLContextAttrs({});
        EngineFixture::TearDown();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDirectory("");
    }

    // The music calls recorded since the last look, by action.
    std::vector<std::string> musicActions() {
        std::vector<std::string> out;
        for (const auto& e : journal.take({"music"})) {
            out.push_back(e["action"]);
        }
        return out;
    }

    testsupport::TempDir dir;
    testsupport::JournalCapture journal;
};

TEST_F(GameAppTest, LaunchBuildsTheViewAndTheFrameAndRunsTheFirstScene) {
    GLView::setGLContextAttrs({1, 1, 1, 1, 1, 1});
    director()->setAnimationInterval(0.5);
    director()->setContentScaleFactor(2.0f);

    GameApp app;
    ASSERT_TRUE(app.launch());

    engine::GLContextAttrs attrs = GLView::getGLContextAttrs();
    EXPECT_EQ(attrs.redBits, 8);
    EXPECT_EQ(attrs.greenBits, 8);
    EXPECT_EQ(attrs.blueBits, 8);
    EXPECT_EQ(attrs.alphaBits, 8);
    EXPECT_EQ(attrs.depthBits, 24);
    EXPECT_EQ(attrs.stencilBits, 8);

    GLView* view = director()->getOpenGLView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewName(), "Tessellon");
    EXPECT_EQ(view->getDesignResolutionSize(), Size(768, 1280));
    EXPECT_DOUBLE_EQ(director()->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_EQ(director()->getContentScaleFactor(), 1.0f);

    director()->applyPendingScene();
    EXPECT_EQ(scene()->getMainLayerClassName(), "SceneMenu");
}

TEST_F(GameAppTest, ScreenShapeChoosesTheScalingPolicyAtTheThresholdOf1Point7) {
    struct Screen {
        const char* what;
        float width, height;
        ResolutionPolicy policy;
        float scale;
        Size visible;
    };
    const Screen screens[] = {
        {"1080 x 1920 phone", 1080, 1920, ResolutionPolicy::FixedWidth, 1.40625f, {768, 1366}},
        {"1536 x 2048 tablet", 1536, 2048, ResolutionPolicy::FixedHeight, 1.6f, {960, 1280}},
        {"720 x 1280 phone", 720, 1280, ResolutionPolicy::FixedWidth, 0.9375f, {768, 1366}},
        // Between 1280 / 768 and 1.7 the height is kept and the right is cut.
        {"ratio just under 1.7",
         10000,
         16999,
         ResolutionPolicy::FixedHeight,
         16999.0f / 1280,
         {753, 1280}},
        {"ratio exactly 1.7", 1000, 1700, ResolutionPolicy::FixedWidth, 1000.0f / 768, {768, 1306}},
        {"the design frame itself", 768, 1280, ResolutionPolicy::FixedHeight, 1.0f, {768, 1280}},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.what);
        Director::destroyInstance();
        // Launch takes the view it finds, as it does on a device.
        auto given = std::make_unique<GLView>("given");
        given->setFrameSize(s.width, s.height);
        director()->setOpenGLView(std::move(given));

        GameApp app;
        ASSERT_TRUE(app.launch());
        GLView* view = director()->getOpenGLView();
        EXPECT_EQ(view->getViewName(), "given");
        EXPECT_EQ(view->getResolutionPolicy(), s.policy);
        EXPECT_FLOAT_EQ(view->getScaleX(), s.scale);
        EXPECT_EQ(view->getVisibleSize(), s.visible);
    }
}

// A desktop window resized from a tablet's shape to a phone's: the policy
// follows the new shape by the same 1.7 rule, and back.
TEST_F(GameAppTest, AResizedWindowChoosesItsPolicyAgain) {
    Director::destroyInstance();
    auto given = std::make_unique<GLView>("window");
    given->setFrameSize(1536, 2048);
    director()->setOpenGLView(std::move(given));
    GameApp app;
    ASSERT_TRUE(app.launch());
    GLView* view = director()->getOpenGLView();
    ASSERT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FixedHeight);

    engine::InputEvent resize;
    resize.kind = engine::InputEvent::Kind::Resize;
    resize.width = 1080;
    resize.height = 1920;
    app.handleEvent(resize);
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FixedWidth);
    EXPECT_EQ(view->getVisibleSize(), Size(768, 1366));

    resize.width = 1536;
    resize.height = 2048;
    app.handleEvent(resize);
    EXPECT_EQ(view->getResolutionPolicy(), ResolutionPolicy::FixedHeight);
    EXPECT_EQ(view->getVisibleSize(), Size(960, 1280));
}

// Counts the foreground returns it hears of as the running scene's layer.
class ResumeProbe : public engine::Layer {
public:
    void onResume() override { ++resumed; }
    int resumed = 0;
};

TEST_F(GameAppTest, BackgroundHoldsTheLoopAndMusicAndForegroundResumesOnlyIfMusicIsOn) {
    auto probeScene = engine::Scene::createWithLayer<ResumeProbe>();
    auto* probe = static_cast<ResumeProbe*>(probeScene->getMainLayer());
    director()->replaceScene(std::move(probeScene));
    director()->applyPendingScene();
    for (bool musicOn : {true, false}) {
        SCOPED_TRACE(musicOn ? "music on" : "music off");
        ControlAudio::isMusic = musicOn;
        probe->resumed = 0;
        engine::AudioEngine::playBackgroundMusic("raw/music.mp3", true);
        musicActions();
        GameApp app;

        app.applicationDidEnterBackground();
        EXPECT_FALSE(director()->isAnimating());
        EXPECT_EQ(musicActions(), std::vector<std::string>{"pause"}) << "whatever the setting";
        EXPECT_TRUE(journal.take({"sound"}).empty()) << "effects are not touched";
        EXPECT_EQ(probe->resumed, 0);

        app.applicationWillEnterForeground();
        EXPECT_TRUE(director()->isAnimating());
        EXPECT_EQ(probe->resumed, 1) << "the running scene hears of it";
        EXPECT_EQ(engine::AudioEngine::getBackgroundMusic(), "raw/music.mp3");
        if (musicOn) {
            // The same track goes on from where it was, not from its start.
            EXPECT_EQ(musicActions(), std::vector<std::string>{"resume"});
            EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPlaying());
        } else {
            EXPECT_TRUE(musicActions().empty());
            EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPaused());
        }
    }
}

} // namespace
