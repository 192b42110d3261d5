// Pictures across scene changes, decoded by the headless platform: those the
// old scene alone showed stay within the cache's budget, so a scene shown
// again finds them; beyond the budget they go with the scene, but for those
// the new scene asks for ahead. Pictures asked for ahead are decoded one a
// frame once the scene has shown, quietly passing over a missing one, each
// in place of unused pictures that matter less, until one does not fit; a
// scene change cancels the rest.
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "main/AssetRoots.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/HeadlessWindowTest.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Director;

class TextureKeepingTest : public testsupport::HeadlessWindowTest {
protected:
    void SetUp() override {
        startPlatform();
        int width = 0, height = 0;
        ASSERT_TRUE(platform->createWindow("textures", {}, width, height));
    }

    // Swaps in a scene showing `picture` (none for ""); its texture id.
    engine::TextureId show(const std::string& picture) {
        auto scene = engine::Scene::create();
        engine::TextureId id = 0;
        if (!picture.empty()) {
            auto sprite = engine::Sprite::create(picture);
            EXPECT_NE(sprite->getTexture(), nullptr) << picture;
            id = sprite->getTexture() ? sprite->getTexture()->getId() : 0;
            scene->addChild(std::move(sprite));
        }
        Director::getInstance()->replaceScene(std::move(scene));
        // The swap's frame releases the old scene and the pictures the
        // budget does not keep.
        Director::getInstance()->mainLoop(1.0f / 60.0f);
        return id;
    }
    engine::TextureCache* cache() { return Director::getInstance()->getTextureCache(); }
    static void step() { Director::getInstance()->mainLoop(1.0f / 60.0f); }
    static void waitForPreload() {
        for (int i = 0; i < engine::TextureCache::kPreloadWaitFrames; ++i) {
            step();
        }
    }
};

// Decoded bytes at density 1: the menu's icons and a block's cell.
constexpr size_t kIconBytes = 520 * 98 * 4;
constexpr size_t kCellBytes = 64 * 64 * 4;

// A scene that asks, as it enters, for `names` ahead.
class NamingScene : public engine::Scene {
public:
    explicit NamingScene(std::vector<std::string> names) : names_(std::move(names)) {}
    void onEnter() override {
        Scene::onEnter();
        Director::getInstance()->getTextureCache()->preload(names_);
    }

private:
    std::vector<std::string> names_;
};

TEST_F(TextureKeepingTest, AScenesPicturesOutliveItWithinTheBudgetOnly) {
    const engine::TextureId board = show("newimg/1.png");
    ASSERT_NE(board, 0u);
    show("menu/mode_00.png");
    EXPECT_EQ(show("newimg/1.png"), board) << "shown again without decoding it again";
    EXPECT_EQ(cache()->getTextureCount(), 2u);

    cache()->setKeptBytes(0);
    const engine::TextureId again = show("");
    EXPECT_EQ(cache()->getTextureCount(), 0u) << "nothing shows them, and there is no budget";
    EXPECT_EQ(again, 0u);
    EXPECT_NE(show("newimg/1.png"), board) << "decoded afresh";
}

TEST_F(TextureKeepingTest, PicturesAskedForAheadArriveOneAFrameAfterAWait) {
    show("");
    cache()->preload({"newimg/1.png", "no/such.png", "newimg/2.png", "newimg/3.png"});
    waitForPreload();
    EXPECT_EQ(cache()->getTextureCount(), 0u) << "the scene's first frames go untouched";
    step();
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    step();
    EXPECT_EQ(cache()->getTextureCount(), 2u) << "the missing one costs no frame";
    const engine::TextureId ahead = cache()->addImage("newimg/2.png")->getId();
    show("menu/mode_00.png");
    EXPECT_EQ(show("newimg/2.png"), ahead) << "what arrived ahead is what the scene shows";
    const size_t count = cache()->getTextureCount();
    for (int i = 0; i < 2 * engine::TextureCache::kPreloadWaitFrames; ++i) {
        step();
    }
    EXPECT_EQ(cache()->getTextureCount(), count) << "the scene change cancelled the rest";
}

TEST_F(TextureKeepingTest, APreloadDisplacesWhatItDoesNotNameAndEndsAtTheFirstThatDoesNotFit) {
    show("menu/mode_00.png");
    show("");
    ASSERT_EQ(cache()->getTextureCount(), 1u) << "kept, though nothing shows it";
    cache()->setKeptBytes(kIconBytes + kCellBytes);
    cache()->preload({"menu/mode_01.png", "newimg/1.png", "newimg/2.png", "newimg/3.png"});
    waitForPreload();
    step();
    EXPECT_EQ(cache()->getTextureCount(), 1u) << "the unnamed icon made room for the named one";
    step();
    EXPECT_EQ(cache()->getTextureCount(), 2u) << "the first cell fits beside it";
    step();
    EXPECT_EQ(cache()->getTextureCount(), 2u) << "the second does not, and goes again";
    step();
    EXPECT_EQ(cache()->getTextureCount(), 2u) << "nor is the third decoded after it";
}

TEST_F(TextureKeepingTest, AtASceneChangeWhatTheNewSceneNamesAheadOutlastsWhatWasUsedLast) {
    cache()->setKeptBytes(kIconBytes);
    const engine::TextureId named = show("menu/mode_00.png");
    show("menu/mode_01.png");
    Director::getInstance()->replaceScene(
        std::make_unique<NamingScene>(std::vector<std::string>{"menu/mode_00.png"}));
    step();
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->addImage("menu/mode_00.png")->getId(), named)
        << "the named icon stayed, the one used last went";
}

TEST_F(TextureKeepingTest, ThePicturesOfTheSceneThatGoesOutlastThoseDecodedAheadBeforeIt) {
    // As when a mode opens off the menu: the menu's icon was decoded before
    // what it asked for ahead, but it is what was shown last.
    const engine::TextureId shown = show("menu/mode_00.png");
    cache()->preload({"menu/mode_01.png"});
    waitForPreload();
    step();
    ASSERT_EQ(cache()->getTextureCount(), 2u);
    cache()->setKeptBytes(kIconBytes);
    show("");
    EXPECT_EQ(cache()->getTextureCount(), 1u);
    EXPECT_EQ(cache()->addImage("menu/mode_00.png")->getId(), shown);
}

} // namespace
