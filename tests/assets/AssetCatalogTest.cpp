// Every asset the game names, as its own catalog lists them, is found under
// the build's asset roots and opens with the engine: pictures as textures
// through the SDL backend, the TrueType font as rendered text, bitmap fonts
// with all their pages and digits, particle and skeleton files as effects
// that parse; sounds must exist (their decoding is the sound files' test).
#include "app/AssetCatalog.h"

#include "app/ModeTable.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/GLView.h"
#include "engine/core/Platform.h"
#include "engine/core/Texture.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/BMFont.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/SkeletonAnimation.h"
#include "main/AssetRoots.h"
#include "modes/block/ObjectItems.h"
#include "platform/sdl/SdlPlatform.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Goes two folders up from the test data, so "<root>/tests/data" gives "<root>". The macro must
// not end in a slash: parent_path() of "a/b/" is "a/b", which would use up one of the two steps.
fs::path sourceRoot() {
    return fs::path(TESSELLON_TEST_DATA).parent_path().parent_path();
}

// Runs the catalog's files through the real SDL backend with a headless window, and points the
// engine's shared FileUtils at the built asset roots for the length of one test.
class AssetCatalogTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        backend::SdlPlatformConfig config;
        config.headless = true;
        platform_ = std::make_unique<backend::SdlPlatform>(config);
        int w = 0, h = 0;
        ASSERT_TRUE(platform_->createWindow("assets", {}, w, h));
        engine::setPlatform(platform_.get());
        // Kept for TearDown, since the search paths live in a singleton that later tests in the
        // same process share.
        saved_ = files()->getSearchPaths();
        files()->setSearchPaths(tessellon::builtAssetRoots());
    }
    // The engine is torn down while the platform is still installed, so whatever it releases can
    // still reach the backend. The global pointer is then cleared before the platform is
    // destroyed, so it never points at a dead object.
    void TearDown() override {
        files()->setSearchPaths(saved_);
        files()->resetReported();
        EngineFixture::TearDown();
        engine::setPlatform(nullptr);
        platform_.reset();
    }

    static engine::FileUtils* files() { return engine::FileUtils::getInstance(); }
    // A view of width x height device pixels on the 768 x 1280 frame.
    void showView(float width, float height) {
        auto view = std::make_unique<engine::GLView>("assets");
        view->setFrameSize(width, height);
        // The policy follows the shape of the window. The views in these tests are all close to
        // 1280 / 768 = 1.67, below 1.7, so they are fitted by height and their scale is height /
        // 1280. A taller one such as 1080 x 1920 (1.78) would be fitted by width.
        view->setDesignResolutionSize(768, 1280,
                                      height / width < 1.7f ? engine::ResolutionPolicy::FixedHeight
                                                            : engine::ResolutionPolicy::FixedWidth);
        director()->setOpenGLView(std::move(view));
    }

    std::unique_ptr<backend::SdlPlatform> platform_;
    std::vector<std::string> saved_;
};

// The game's folders, and those of the pictures a row of the table of modes
// names as its own: a new mode's folder comes with its row, any other stays
// out.
TEST(AssetCatalog, NamesEachFileOnceUnderTheGameFolders) {
    std::set<std::string> folders{"menu", "pause", "raw",   "fonts", "newimg", "img",
                                  "par",  "pop",   "color", "line",  "jewelry"};
    for (const ModeInfo& mode : modetable::kModes) {
        std::istringstream files(mode.pictures);
        for (std::string file; files >> file;) {
            folders.insert(fs::path(file).begin()->string());
        }
    }
    std::set<std::string> seen;
    for (const AssetEntry& entry : AssetCatalog::all()) {
        EXPECT_TRUE(seen.insert(entry.path).second) << entry.path << " listed twice";
        fs::path path(entry.path);
        EXPECT_FALSE(path.is_absolute()) << entry.path;
        EXPECT_TRUE(folders.count(path.begin()->string())) << entry.path;
    }
    // One entry of each numbered family at its ends, as the game builds them.
    for (const char* name :
         {"menu/mode_00.png", "menu/mode_06.png", "pop/ani1.png", "pop/ani4.png",
          "raw/sound_combo0.mp3", "raw/sound_combo4.mp3", "raw/sound_e0.mp3", "raw/sound_e14.mp3",
          "par/i0.plist", "par/i5.plist", "jewelry/6.png", "par/7.png"}) {
        EXPECT_TRUE(seen.count(name)) << name;
    }
}

TEST(AssetCatalog, HoldsEveryPictureTheBlockCellsUse) {
    // Only entries of kind Picture count, so a cell picture listed under another kind fails here
    // too.
    auto pictures = AssetCatalog::paths(AssetKind::Picture);
    std::set<std::string> listed(pictures.begin(), pictures.end());
    for (const char* name : ObjectItems::arrFileItems) {
        EXPECT_TRUE(listed.count(name)) << name;
    }
    for (const char* name : ObjectItems::arrFileBlockDead) {
        EXPECT_TRUE(listed.count(name)) << name;
    }
}

// Every asset path written in the game's code, format strings included, is in
// the catalog, so a scene cannot name a file that nothing makes.
TEST(AssetCatalog, CoversEveryAssetPathTheGameCodeNames) {
    const std::regex literal("\"((?:menu|pause|raw|fonts|newimg|img|par|pop|color|line|jewelry)/"
                             "[^\"]*\\.(?:png|jpg|ttf|fnt|plist|json|atlas|mp3))\"");
    std::vector<std::string> listed;
    for (const AssetEntry& entry : AssetCatalog::all()) {
        listed.push_back(entry.path);
    }
    int found = 0;
    for (const char* dir : {"app", "menu", "frame", "modes"}) {
        if (!fs::exists(sourceRoot() / dir)) {
            continue;
        }
        for (const auto& file : fs::recursive_directory_iterator(sourceRoot() / dir)) {
            std::string ext = file.path().extension().string();
            if (ext != ".cpp" && ext != ".h") {
                continue;
            }
            std::ifstream in(file.path());
            std::stringstream text;
            text << in.rdbuf();
            std::string code = text.str();
            for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m) {
                std::string name = (*m)[1];
                // "%d" (or "%02d") stands for any number.
                std::regex pattern(
                    std::regex_replace(std::regex_replace(name, std::regex("\\."), "\\."),
                                       std::regex("%0?[0-9]*d"), "-?[0-9]+"));
                bool known = std::any_of(listed.begin(), listed.end(), [&](const std::string& p) {
                    return std::regex_match(p, pattern);
                });
                EXPECT_TRUE(known) << name << " (" << file.path().string() << ") is not listed";
                ++found;
            }
        }
    }
    EXPECT_GT(found, 20);
}

TEST_F(AssetCatalogTest, EveryPictureLoadsAsATexture) {
    auto* cache = director()->getTextureCache();
    for (const std::string& name : AssetCatalog::paths(AssetKind::Picture)) {
        auto texture = cache->addImage(name);
        ASSERT_NE(texture, nullptr) << name << " does not load";
        EXPECT_GT(texture->getWidth(), 0) << name;
        EXPECT_GT(texture->getHeight(), 0) << name;
    }
}

// A HiDPI window: every picture, bitmap-font page and effect picture has a
// double-size drawing, loaded in its place at the same size in design pixels.
TEST_F(AssetCatalogTest, AtTwiceTheDesignSizeEveryPictureLoadsFromItsDoubleSizeDrawing) {
    std::vector<std::string> names = AssetCatalog::paths(AssetKind::Picture);
    for (const char* page :
         {"fonts/fonts_play_level2x.png", "fonts/fonts_play_targrt2x.png", "newimg/skeleton.png"}) {
        names.push_back(page);
    }
    // The sizes at density 1, taken before any view exists, are what the double-size pass is
    // compared with.
    std::map<std::string, std::pair<int, int>> sizes;
    auto* cache = director()->getTextureCache();
    for (const std::string& name : names) {
        auto texture = cache->addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        ASSERT_EQ(texture->getDensity(), 1) << "no view, no HiDPI: " << name;
        sizes[name] = {texture->getWidth(), texture->getHeight()};
    }
    // addImage() returns a cached texture when it has one, so without this the second pass could
    // get the density 1 textures of the first back.
    cache->removeAllTextures();
    // Exactly twice the 768 x 1280 design size, so the scale is 2.
    showView(1536, 2560);
    for (const std::string& name : names) {
        auto texture = cache->addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        EXPECT_EQ(texture->getDensity(), 2) << name;
        // Width and height are in design pixels, not in pixels of the file: a 100 x 50 picture
        // with a 200 x 100 drawing still has to report 100 x 50, or every layout using it would
        // change with the window.
        EXPECT_EQ(std::make_pair(texture->getWidth(), texture->getHeight()), sizes[name]) << name;
    }
}

// The double size is taken from a scale of 1.5 up, and a window that crosses
// the line reloads what is cached, keeping each texture object and its size.
TEST_F(AssetCatalogTest, TheDensityFollowsTheWindowAcrossOneAndAHalf) {
    struct Case {
        float width, height;
        int density;
    };
    // By height the scales are 1, 1834 / 1280 = 1.43, 1920 / 1280 = 1.5 and 3840 / 1280 = 3. The
    // second stays just under the line, the third lies exactly on it and must already count as
    // double, and the last shows that density stops at 2.
    const Case cases[] = {{768, 1280, 1}, {1100, 1834, 1}, {1152, 1920, 2}, {2304, 3840, 2}};
    auto* cache = director()->getTextureCache();
    auto texture = cache->addImage("newimg/1.png");
    ASSERT_NE(texture, nullptr);
    const int width = texture->getWidth();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        showView(c.width, c.height);
        // The new view comes first, because the density is worked out from its scale.
        cache->refreshDensity();
        // The same object must come back, so that whoever already holds the texture gets the
        // reloaded drawing without asking for it again.
        EXPECT_EQ(cache->addImage("newimg/1.png"), texture);
        EXPECT_EQ(texture->getDensity(), c.density);
        EXPECT_EQ(texture->getWidth(), width);
    }
}

// An asset pack's own picture is shown as it is, even where the built-in one
// has a double-size drawing.
TEST_F(AssetCatalogTest, AnAssetPacksPictureIsNeverSwappedForTheBuiltInDoubleSize) {
    testsupport::TempDir pack;
    fs::create_directories(pack.path() / "newimg");
    // Copied before the search paths change, while the name still resolves to the built-in
    // picture. The copy keeps the same relative name, so the two compete for it.
    fs::copy_file(files()->fullPathForFilename("newimg/1.png"), pack.path() / "newimg" / "1.png");
    std::vector<std::string> roots = tessellon::builtAssetRoots();
    // The first root that has a file wins, so the pack has to stand ahead of the built-in roots.
    roots.insert(roots.begin(), pack.str());
    files()->setSearchPaths(roots);
    // At scale 2 the built-in picture would load at density 2, so a density of 1 below can only
    // come from the pack's file.
    showView(1536, 2560);
    auto texture = director()->getTextureCache()->addImage("newimg/1.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getDensity(), 1);
}

TEST_F(AssetCatalogTest, TheGameFontRendersAndCarriesItsLicence) {
    for (const std::string& name : AssetCatalog::paths(AssetKind::TrueType)) {
        std::string path = files()->fullPathForFilename(name);
        ASSERT_FALSE(path.empty()) << name;
        engine::PixelImage text;
        ASSERT_TRUE(engine::platform().renderText(path, 40, "HI-Score: 0123", text)) << name;
        // A low bar for 14 characters at size 40, a little over 7 pixels each; it catches text
        // that comes out empty or nearly so.
        EXPECT_GT(text.width, 100);
        EXPECT_TRUE(fs::exists(fs::path(path).replace_extension(".copyright"))) << name;
    }
}

TEST_F(AssetCatalogTest, BitmapFontsParseWithTheirPagesAndDigits) {
    for (const std::string& name : AssetCatalog::paths(AssetKind::BitmapFont)) {
        auto font = engine::BMFont::load(name);
        ASSERT_NE(font, nullptr) << name;
        ASSERT_FALSE(font->pages.empty()) << name;
        for (const auto& page : font->pages) {
            ASSERT_NE(page, nullptr) << name << ": a page does not load";
        }
        // The digits are expected on the first page, so their rectangles are measured against its
        // size alone.
        const auto& page = *font->pages.front();
        for (char digit = '0'; digit <= '9'; ++digit) {
            // Glyphs are keyed by character code, so '0' looks up 48 and '9' looks up 57.
            auto glyph = font->glyphs.find(digit);
            ASSERT_NE(glyph, font->glyphs.end()) << name << " has no " << digit;
            const engine::BMGlyph& g = glyph->second;
            EXPECT_GT(g.width, 0) << name << " " << digit;
            EXPECT_GT(g.xadvance, 0) << name << " " << digit;
            EXPECT_LE(g.x + g.width, page.getWidth()) << name << " " << digit;
            EXPECT_LE(g.y + g.height, page.getHeight()) << name << " " << digit;
            // yoffset counts down from the top of the line, so this keeps a digit from reaching
            // into the line below.
            EXPECT_LE(g.yoffset + g.height, font->lineHeight) << name << " " << digit;
        }
    }
}

TEST_F(AssetCatalogTest, EverySoundExistsAndEveryEffectParses) {
    for (const std::string& name : AssetCatalog::paths(AssetKind::Sound)) {
        EXPECT_TRUE(files()->isFileExist(name)) << name << " is missing";
    }
    for (const std::string& name : AssetCatalog::paths(AssetKind::Particle)) {
        EXPECT_TRUE(engine::ParticleSystem::create(name)->isValid()) << name;
    }
    const auto skeleton = AssetCatalog::paths(AssetKind::Skeleton);
    // The catalog's order matters here: the JSON has to come before the atlas, as the two are
    // passed on by position. The size is asserted first because both are indexed.
    ASSERT_EQ(skeleton.size(), 2u) << "one skeleton: its JSON and its atlas";
    EXPECT_TRUE(engine::SkeletonAnimation::createWithJsonFile(skeleton[0], skeleton[1])->isValid());
}

} // namespace
