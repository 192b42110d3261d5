// The SDL backend in headless mode: frames read back from PNG screenshots,
// images and text decoded, audio through the dummy driver, and SDL events
// pushed into the queue and read back as engine input.
#include "platform/sdl/SdlPlatform.h"

#include "engine/core/GLView.h"
#include "support/Picture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using backend::SdlPlatform;
using backend::SdlPlatformConfig;
using engine::BlendMode;
using engine::Color4B;
using engine::InputEvent;
using Kind = engine::InputEvent::Kind;

// The text test loads this absolute path, so the machine running it needs the DejaVu font
// installed there; without it the first renderText assertion fails.
constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

using Rgba = testsupport::Pixel;
using testsupport::Picture;

::testing::AssertionResult near(Rgba actual, Rgba expected, int tolerance = 6) {
    // The bound is inclusive on both sides: with a tolerance of 3, an expected 127 accepts 124 to
    // 130, and a tolerance of 0 demands the exact value.
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    // Alpha is left out of the comparison, so the alpha written in an expected colour does not
    // affect the result.
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << actual.r << "," << actual.g << "," << actual.b << "), want (" << expected.r
           << "," << expected.g << "," << expected.b << ")";
}

// An axis-aligned quad in design pixels, corners in RenderQueue order.
void addRect(engine::RenderQueue& queue, engine::TextureId texture, BlendMode blend, float x0,
             float y0, float x1, float y1, Color4B color = {255, 255, 255, 255}) {
    // The order is bottom left, bottom right, top left, top right, as design y grows upwards. The
    // texture's v runs the other way, 1 at y0 and 0 at y1, which puts the first row of an image on
    // the quad's top edge.
    const engine::Vertex corners[4] = {
        {{x0, y0}, color, {0, 1}},
        {{x1, y0}, color, {1, 1}},
        {{x0, y1}, color, {0, 0}},
        {{x1, y1}, color, {1, 0}},
    };
    queue.addQuad(texture, blend, corners);
}

// Rows are packed with no padding, four bytes a pixel, so a 4x4 image holds 64 bytes.
engine::PixelImage solidImage(int w, int h, Rgba c) {
    engine::PixelImage image{w, h, {}};
    for (int i = 0; i < w * h; ++i) {
        image.rgba.insert(image.rgba.end(),
                          {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
    }
    return image;
}

// Holds at most one platform at a time, along with the drawable size its window reported. A test
// calls open() before view() or shoot(), since the size is zero and the pointer null until then.
class HeadlessPlatform : public ::testing::Test {
protected:
    // GoogleTest runs this after a failed ASSERT as well, so the platform is gone before the
    // fixture's members, the temporary directory among them, are destroyed.
    void TearDown() override { platform_.reset(); }

    // Can be called again within one test to start over at another size. A width and height of 0
    // leave the size to the platform, which the first test below expects to be 768x1280.
    SdlPlatform& open(int width = 0, int height = 0) {
        SdlPlatformConfig config;
        config.headless = true;
        config.windowWidth = width;
        config.windowHeight = height;
        // The old platform has to go first. Assigning alone would build the new one while the old
        // still lived, and then run the old destructor over the SDL state, shared by the whole
        // process, that the new one had just set up.
        platform_.reset();
        platform_ = std::make_unique<SdlPlatform>(config);
        // An EXPECT, because ASSERT only compiles in functions returning void. The call also fills
        // in the pixel size that view() reads.
        EXPECT_TRUE(platform_->createWindow("test", {}, pixelWidth_, pixelHeight_));
        InputEvent drained;
        // Creating a window can queue events of its own; they are thrown away here so that a test
        // sees only what it pushes.
        while (platform_->pollEvent(drained)) {
        }
        return *platform_;
    }

    // Fits the 768 design pixels to the width of the window last opened: a 384x640 window gives a
    // scale of one half, and 1280 design pixels fill its height exactly.
    engine::GLView view() const {
        engine::GLView v("test");
        v.setFrameSize(float(pixelWidth_), float(pixelHeight_));
        v.setDesignResolutionSize(768, 1280, engine::ResolutionPolicy::FixedWidth);
        return v;
    }

    // Goes the whole way round: draws the queue, writes a PNG and decodes it again. Each call
    // overwrites the same file, so the pixels are to be read from the returned picture.
    Picture shoot(const engine::RenderQueue& queue) {
        const fs::path path = dir_ / "shot.png";
        EXPECT_TRUE(platform_->saveScreenshot(queue, view(), path));
        Picture shot(path.string());
        EXPECT_TRUE(shot.ok()) << path;
        return shot;
    }

    testsupport::TempDir tmp_;
    // Members are initialised in the order they are declared, so this must stay below tmp_, whose
    // path it copies.
    const fs::path dir_ = tmp_.path();
    std::unique_ptr<SdlPlatform> platform_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

TEST_F(HeadlessPlatform, UsesOffscreenDriverEvenWhenEnvironmentNamesAnother) {
    // Set before open(), which constructs the platform, and cleared straight after it so that
    // later tests in the same process do not inherit the value.
    setenv("SDL_VIDEODRIVER", "x11", 1);
    open();
    unsetenv("SDL_VIDEODRIVER");
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_EQ(pixelWidth_, 768);
    EXPECT_EQ(pixelHeight_, 1280);
    EXPECT_TRUE(platform_->hasAudio());
}

// Runs the same scene at scale 1 and at scale one half, so a mix-up between design and device
// pixels that cancels out at 768x1280 still shows at 384x640.
TEST_F(HeadlessPlatform, ScreenshotMapsDesignPixelsBottomLeftToDevicePixels) {
    struct Frame {
        int width, height;
    };
    for (Frame frame : {Frame{768, 1280}, Frame{384, 640}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        open(frame.width, frame.height);
        ASSERT_EQ(pixelWidth_, frame.width);
        ASSERT_EQ(pixelHeight_, frame.height);

        // An 8x8 texture in quadrants, so a flipped or mirrored upload shows.
        const Rgba green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255},
            magenta{255, 0, 255, 255};
        engine::PixelImage image{8, 8, {}};
        for (int y = 0; y < 8; ++y) {
            for (int x = 0; x < 8; ++x) {
                // Row 0 is the top of the image: green and blue belong in the upper half of the
                // quad, white and magenta in the lower. The probes at design y 925 and 775 check
                // just that.
                Rgba c = y < 4 ? (x < 4 ? green : blue) : (x < 4 ? white : magenta);
                image.rgba.insert(image.rgba.end(),
                                  {uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), uint8_t(c.a)});
            }
        }
        engine::TextureId texture = platform_->createTexture(image);
        // Id 0 is what a failed upload returns, and also what an untextured quad is queued with,
        // so going on with it would draw plain vertex colour.
        ASSERT_NE(texture, 0u);

        engine::RenderQueue queue;
        addRect(queue, 0, BlendMode::Alpha, 100, 200, 300, 500, {255, 0, 0, 255});
        addRect(queue, texture, BlendMode::Alpha, 400, 700, 600, 1000);
        Picture shot = shoot(queue);
        ASSERT_EQ(shot.width(), frame.width);
        ASSERT_EQ(shot.height(), frame.height);

        const float s = frame.width / 768.0f;
        // Picture rows count down from the top while design y counts up from the bottom, hence the
        // subtraction. At 384x640 the design point (200, 350) is read at column 100, row 640 - 175
        // = 465.
        auto design = [&](float x, float y) {
            return shot.at(int(x * s), int(frame.height - y * s));
        };
        const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
        struct Probe {
            float x, y;
            Rgba colour;
        };
        // The probes near the red quad's edges stand six design pixels inside or outside them,
        // such as 106 and 94 around x = 100. At half scale that is still three device pixels,
        // enough to keep rounding at the edge out of the result.
        const Probe probes[] = {
            {200, 350, red},    {106, 206, red},   {294, 494, red},     {94, 350, black},
            {306, 350, black},  {200, 194, black}, {200, 506, black},   {450, 925, green},
            {550, 925, blue},   {450, 775, white}, {550, 775, magenta}, {500, 650, black},
            {700, 1200, black}, {20, 20, black},
        };
        for (const Probe& p : probes) {
            EXPECT_TRUE(near(design(p.x, p.y), p.colour)) << "at design " << p.x << "," << p.y;
        }

        // A texture destroyed after queuing draws nothing rather than its
        // vertex colour.
        platform_->destroyTexture(texture);
        // This spot was green a moment ago. The quad's vertex colour is white, so drawing it
        // without its texture would show white here instead of black.
        EXPECT_TRUE(near(shoot(queue).at(int(450 * s), int(frame.height - 925 * s)), black));
    }
}

// The frame drawn in the middle of a wide and a tall window: a quad over the
// whole design frame covers the middle, and the free space on both sides of
// it stays black.
TEST_F(HeadlessPlatform, TheFrameIsDrawnCentredInAWideAndATallWindow) {
    struct Case {
        int width, height;
        engine::ResolutionPolicy policy;
        int left, top; // the frame's top-left corner in device pixels
    };
    // Both windows give a scale of 1, from the height in the first and the width in the second.
    // The spare space is split evenly: (1536 - 768) / 2 = 384 on the left, (1680 - 1280) / 2 = 200
    // on top.
    const Case cases[] = {{1536, 1280, engine::ResolutionPolicy::FixedHeight, 384, 0},
                          {768, 1680, engine::ResolutionPolicy::FixedWidth, 0, 200}};
    const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        open(c.width, c.height);
        engine::GLView v("test");
        v.setFrameSize(float(c.width), float(c.height));
        v.setDesignResolutionSize(768, 1280, c.policy);
        engine::RenderQueue queue;
        addRect(queue, 0, BlendMode::Alpha, 0, 0, 768, 1280, {255, 0, 0, 255});
        const fs::path path = dir_ / "centred.png";
        ASSERT_TRUE(platform_->saveScreenshot(queue, v, path));
        Picture shot(path.string());
        ASSERT_TRUE(shot.ok());
        EXPECT_TRUE(near(shot.at(c.width / 2, c.height / 2), red));
        // This and the next probe read the third pixel in from opposite corners of the frame. In
        // the wide window the frame covers columns 384 to 1151, and the columns read are 386 and
        // 1149.
        EXPECT_TRUE(near(shot.at(c.left + 2, c.top + 2), red));
        EXPECT_TRUE(near(shot.at(c.width - c.left - 3, c.height - c.top - 3), red));
        // Each case has bars in one direction only. With no bar at the left, column left - 3 would
        // lie outside the picture. The columns read in the wide window, 381 and 1154, are the
        // third ones outside the frame.
        if (c.left > 0) {
            EXPECT_TRUE(near(shot.at(c.left - 3, c.height / 2), black)) << "left";
            EXPECT_TRUE(near(shot.at(c.width - c.left + 2, c.height / 2), black)) << "right";
        }
        if (c.top > 0) {
            EXPECT_TRUE(near(shot.at(c.width / 2, c.top - 3), black)) << "above";
            EXPECT_TRUE(near(shot.at(c.width / 2, c.height - c.top + 2), black)) << "below";
        }
    }
}

TEST_F(HeadlessPlatform, BatchesBlendByTheirMode) {
    open();
    // A white texture multiplies to the vertex colour unchanged, so the textured cases expect the
    // same results as the plain ones with the same blend and alpha.
    engine::TextureId whiteTexture =
        platform_->createTexture(solidImage(4, 4, {255, 255, 255, 255}));
    ASSERT_NE(whiteTexture, 0u);
    // At alpha 128, normal blending keeps 255 * (1 - 128/255) = 127 of the red and adds 128 of
    // green. Additive blending keeps all 255 of the red and adds the same 128.
    struct Case {
        const char* name;
        bool textured;
        BlendMode blend;
        uint8_t alpha;
        Rgba expected;
    };
    // Green drawn over opaque red.
    const Case cases[] = {
        {"alpha opaque", false, BlendMode::Alpha, 255, {0, 255, 0, 255}},
        {"alpha half", false, BlendMode::Alpha, 128, {127, 128, 0, 255}},
        {"additive", false, BlendMode::Additive, 255, {255, 255, 0, 255}},
        {"additive half", false, BlendMode::Additive, 128, {255, 128, 0, 255}},
        {"textured alpha half", true, BlendMode::Alpha, 128, {127, 128, 0, 255}},
        {"textured additive", true, BlendMode::Additive, 255, {255, 255, 0, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RenderQueue queue;
        // Each case starts from its own full red background, so no blend result carries over into
        // the next one.
        addRect(queue, 0, BlendMode::Alpha, 0, 0, 768, 1280, {255, 0, 0, 255});
        addRect(queue, c.textured ? whiteTexture : 0, c.blend, 100, 100, 300, 300,
                {0, 255, 0, c.alpha});
        Picture shot = shoot(queue);
        EXPECT_TRUE(near(shot.at(200, 1280 - 200), c.expected, 3));
        // A point outside the small quad must be exactly the background: the blend may not reach
        // beyond its own quad.
        EXPECT_TRUE(near(shot.at(500, 500), {255, 0, 0, 255}, 0));
    }
}

TEST_F(HeadlessPlatform, ScreenshotDrawsTheQueueItIsGivenNotTheLastPresented) {
    open();
    engine::RenderQueue red;
    addRect(red, 0, BlendMode::Alpha, 0, 0, 768, 1280, {255, 0, 0, 255});
    // Leaves a red frame behind on purpose. The empty queue shot next must come out black, which
    // fails if the screenshot reuses the presented frame or skips clearing.
    platform_->present(red, view());
    EXPECT_TRUE(near(shoot(engine::RenderQueue{}).at(384, 640), {0, 0, 0, 255}, 0));
    // The parent directories do not exist, and a screenshot that cannot be written must report
    // false.
    EXPECT_FALSE(platform_->saveScreenshot(red, view(), (dir_ / "no/such/dir/x.png").string()));
}

// Constructs a platform without calling createWindow. Creating a texture must give id 0 and a
// screenshot false; present has no result to check, so it passes by returning.
TEST(SdlPlatformNoWindow, ScreenshotAndTexturesFailCleanlyBeforeTheWindowExists) {
    SdlPlatformConfig config;
    config.headless = true;
    SdlPlatform platform(config);
    engine::GLView view("test");
    EXPECT_EQ(platform.createTexture(solidImage(2, 2, {1, 2, 3, 4})), 0u);
    EXPECT_FALSE(platform.saveScreenshot({}, view, "/tmp/never-written.png"));
    platform.present({}, view);
}

TEST_F(HeadlessPlatform, DecodeImageGivesStraightRgbaRowsFromTheTop) {
    open();
    // Written by SDL_image itself, with a half-transparent pixel whose colour
    // must survive unpremultiplied.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 200, 100, 50, 128};
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 2; ++y) {
        // Copied row by row because a surface's pitch may be larger than the 8 bytes that two
        // pixels take.
        std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, pixels + y * 8, 8);
    }
    const fs::path path = dir_ / "in.png";
    ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    SDL_FreeSurface(s);

    engine::PixelImage image;
    ASSERT_TRUE(platform_->decodeImage(path, image));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    // An exact comparison. Premultiplied, the last pixel's 200, 100, 50 at alpha 128 would come
    // back as about 100, 50, 25.
    EXPECT_EQ(image.rgba, std::vector<uint8_t>(pixels, pixels + 16));

    // Filled with values of its own to show that a failed decode leaves the caller's image as it
    // was.
    engine::PixelImage untouched{1, 1, {9, 9, 9, 9}};
    EXPECT_FALSE(platform_->decodeImage((dir_ / "missing.png").string(), untouched));
    EXPECT_EQ(untouched.width, 1);
    EXPECT_EQ(untouched.rgba, std::vector<uint8_t>({9, 9, 9, 9}));
}

TEST_F(HeadlessPlatform, RenderTextIsWhiteOnTransparent) {
    open();
    engine::PixelImage line;
    ASSERT_TRUE(platform_->renderText(kFont, 32, "Hi", line));
    ASSERT_GT(line.width, 0);
    ASSERT_GT(line.height, 0);
    ASSERT_EQ(line.rgba.size(), size_t(line.width) * line.height * 4);
    int opaque = 0, clear = 0;
    for (size_t i = 0; i < line.rgba.size(); i += 4) {
        if (line.rgba[i + 3] > 0) {
            // Edge pixels must carry their softness in alpha alone: each channel stays at 255
            // wherever there is any coverage.
            EXPECT_EQ(line.rgba[i] + line.rgba[i + 1] + line.rgba[i + 2], 3 * 255) << i / 4;
        }
        opaque += line.rgba[i + 3] == 255;
        clear += line.rgba[i + 3] == 0;
    }
    // Both counts are needed: an image filled with solid white would pass the colour check above,
    // but has no clear background.
    EXPECT_GT(opaque, 20);
    EXPECT_GT(clear, 20);

    engine::PixelImage twoLines;
    ASSERT_TRUE(platform_->renderText(kFont, 32, "Hi\nHi", twoLines));
    // The bounds tell a real line break from a newline drawn in place: two lines are well over one
    // and a half times as tall, whereas both words on one line would be about twice as wide.
    EXPECT_GT(twoLines.height, line.height * 3 / 2);
    EXPECT_LT(twoLines.width, line.width * 3 / 2);

    engine::PixelImage empty;
    // Empty text counts as success with a zero-width image, unlike the missing font below, which
    // reports false.
    EXPECT_TRUE(platform_->renderText(kFont, 32, "", empty));
    EXPECT_EQ(empty.width, 0);

    engine::PixelImage none;
    EXPECT_FALSE(platform_->renderText((dir_ / "missing.ttf").string(), 32, "Hi", none));
    // Asked a second time because the first failure must not leave anything behind that makes the
    // same path succeed.
    EXPECT_FALSE(platform_->renderText((dir_ / "missing.ttf").string(), 32, "Hi", none));
}

// One second of a quiet 440 Hz tone, 16-bit mono PCM.
void writeTone(const fs::path& path) {
    const uint32_t rate = 22050, samples = rate;
    std::ofstream f(path, std::ios::binary);
    // Both helpers write the host's byte order. RIFF files are little-endian, so the file is valid
    // when the tests run on a little-endian machine.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    f.write("RIFF", 4);
    // The 36 bytes are the rest of the header after this field: 4 for WAVE, 24 for the format
    // chunk and 8 for the data chunk's own header. With 44100 bytes of samples the size is 44136.
    u32(36 + samples * 2);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i) {
        // The sample passes through int16_t first, since converting a negative floating-point
        // value straight to an unsigned type is undefined. The peak of 1000 is about 3% of full
        // scale.
        u16(static_cast<uint16_t>(int16_t(1000 * std::sin(i * 440.0 * 6.2831853 / rate))));
    }
}

TEST_F(HeadlessPlatform, AudioPlaysRealFilesAndIgnoresMissingOnes) {
    open();
    ASSERT_TRUE(platform_->hasAudio());
    // Mixed in float, so the limiter sees a sum over full scale before the
    // device's integers would clip it.
    Uint16 format = 0;
    int rate = 0, channels = 0;
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(format, AUDIO_F32SYS);
    const std::string missing = (dir_ / "missing.wav").string();
    // The second round repeats the requests after a failed load, which must be ignored just as
    // quietly. Channel -1 in the check below counts all channels.
    for (int i = 0; i < 2; ++i) {
        platform_->playEffect(missing, false, 1.0f, 0.0f, 1.0f);
        platform_->playMusic(missing, true);
    }
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);

    const fs::path tone = dir_ / "tone.wav";
    writeTone(tone);
    // Looping, so the checks below do not race the end of the sound.
    platform_->playEffect(tone, true, 1.5f, -1.0f, 0.5f);
    platform_->playEffect(tone, true, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(Mix_Playing(-1), 2);
    // A volume of -1 only queries the channel. The gain of 0.5 shows as 64 out of 128. Channels 0
    // and 1 are the two effects in the order they were started, as nothing else is playing.
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(Mix_Volume(1, -1), MIX_MAX_VOLUME);
    platform_->stopAllEffects();
    EXPECT_EQ(Mix_Playing(-1), 0);

    platform_->playMusic(tone, true);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    platform_->pauseMusic();
    // SDL_mixer still counts paused music as playing, so the pause has to be read from
    // Mix_PausedMusic.
    EXPECT_EQ(Mix_PausedMusic(), 1);
    platform_->resumeMusic();
    EXPECT_EQ(Mix_PausedMusic(), 0);
    platform_->stopMusic();
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // Stopping keeps the track loaded: it plays again.
    platform_->playMusic(tone, false);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(HeadlessPlatform, UserDataDirectoryIsCreatedWithItsParents) {
    SdlPlatformConfig config;
    config.headless = true;
    // None of the three levels exists yet, so making only the last one would fail.
    config.dataDir = (dir_ / "a" / "b" / "c").string();
    SdlPlatform platform(config);
    // The path is asked for before the directory is checked, so the test holds whether the
    // constructor or this call creates it.
    EXPECT_EQ(platform.userDataDirectory(), config.dataDir);
    EXPECT_TRUE(fs::is_directory(config.dataDir));
}

// SDL opens a URL by running the desktop's opener from PATH; a stand-in that
// leaves a mark shows whether a headless run ever reached for it.
TEST_F(HeadlessPlatform, OpenUrlNeverStartsTheDesktopsOpener) {
    const fs::path opener = dir_ / "xdg-open";
    const fs::path mark = dir_ / "opened";
    {
        // The inner scope closes the script before anything could run it. Until then its text may
        // still sit in the stream's buffer, and Linux refuses to execute a file that is open for
        // writing.
        std::ofstream script(opener);
        script << "#!/bin/sh\ntouch '" << mark.string() << "'\n";
    }
    fs::permissions(opener, fs::perms::owner_all);
    // Copied into a string because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir_.string() + ":" + oldPath).c_str(), 1);
    SdlPlatformConfig config;
    config.headless = true;
    SdlPlatform platform(config);
    EXPECT_TRUE(platform.openURL("https://example.org/a page?x=1;rm -rf /"));
    // An opener would run as a process of its own, so the mark could appear after openURL returns.
    // The wait gives it time before the check.
    usleep(200 * 1000);
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_FALSE(fs::exists(mark));
}

TEST(SdlPlatformLog, OneLinePerMessageWithAPriorityLetter) {
    SdlPlatformConfig config;
    config.headless = true;
    SdlPlatform platform(config);
    const std::pair<engine::LogPriority, char> letters[] = {
        {engine::LogPriority::Verbose, 'V'}, {engine::LogPriority::Debug, 'D'},
        {engine::LogPriority::Info, 'I'},    {engine::LogPriority::Warn, 'W'},
        {engine::LogPriority::Error, 'E'},
    };
    // Standard error is captured afresh for each message and compared whole, so an extra line or a
    // missing newline fails. A warning must give exactly "W/tag: some text" and a line end.
    for (auto [priority, letter] : letters) {
        ::testing::internal::CaptureStderr();
        platform.writeLog(priority, "tag", "some text");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(),
                  std::string(1, letter) + "/tag: some text\n");
    }
}

// Input: SDL events pushed into the queue and what pollEvent makes of them.
SDL_Event key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    return e;
}

SDL_Event window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// SDL_Event is a union, so only the member that matches the type may be filled. For motion the
// button argument is ignored and the state says the left button is down, even in steps where
// nothing was pressed. The platform therefore has to go by the button events it has seen.
SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.which = which;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, 0 to 1, not as pixels. The default touch
// device is an ordinary one, distinct from SDL_MOUSE_TOUCHID.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event plain(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

class HeadlessInput : public HeadlessPlatform {
protected:
    // Polls until false: SDL ends each poll cycle once (its poll sentinel), so a
    // single poll could miss an event pushed after the previous cycle.
    std::optional<InputEvent> feed(SDL_Event e) {
        EXPECT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        std::vector<InputEvent> got;
        InputEvent out;
        while (platform_->pollEvent(out)) {
            got.push_back(out);
        }
        EXPECT_LE(got.size(), 1u);
        if (got.empty()) {
            return std::nullopt;
        }
        return got.front();
    }
};

TEST_F(HeadlessInput, OnlyEscapeBackspaceAndAndroidBackReleasesAreBack) {
    open();
    struct Case {
        SDL_Event event;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {key(SDL_KEYUP, SDLK_ESCAPE), Kind::BackKey},
        {key(SDL_KEYUP, SDLK_BACKSPACE), Kind::BackKey},
        {key(SDL_KEYUP, SDLK_AC_BACK), Kind::BackKey},
        {key(SDL_KEYDOWN, SDLK_ESCAPE), std::nullopt},
        {key(SDL_KEYUP, SDLK_F11), std::nullopt},
        {key(SDL_KEYDOWN, SDLK_F11), std::nullopt},
        {key(SDL_KEYUP, SDLK_LALT), std::nullopt},
        {key(SDL_KEYUP, SDLK_RALT), std::nullopt},
        {key(SDL_KEYUP, SDLK_RETURN), std::nullopt},
        {key(SDL_KEYUP, SDLK_a), std::nullopt},
        // The replay window's keys, which the game never hears.
        {key(SDL_KEYUP, SDLK_SPACE), Kind::PauseKey},
        {key(SDL_KEYUP, SDLK_RIGHT), Kind::FasterKey},
        // Keys the game hears go down as key presses.
        {key(SDL_KEYDOWN, SDLK_SPACE), Kind::KeyPress},
        {key(SDL_KEYDOWN, SDLK_RETURN), Kind::KeyPress},
        {key(SDL_KEYDOWN, SDLK_LALT), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SDL_GetKeyName(c.event.key.keysym.sym) +
                     std::string(c.event.type == SDL_KEYUP ? " up" : " down"));
        std::optional<InputEvent> got = feed(c.event);
        // An ASSERT, so that a missing event ends the test before the empty optional is
        // dereferenced.
        ASSERT_EQ(got.has_value(), c.kind.has_value());
        if (c.kind) {
            EXPECT_EQ(got->kind, *c.kind);
        }
    }

    // Events of no interest are skipped on the way to the next one that is.
    SDL_Event f11 = key(SDL_KEYUP, SDLK_F11), alt = key(SDL_KEYUP, SDLK_LALT);
    // Pushed without polling, so three events are waiting when feed() runs. Its limit of one
    // result then shows that the first two produced nothing.
    SDL_PushEvent(&f11);
    SDL_PushEvent(&alt);
    std::optional<InputEvent> got = feed(key(SDL_KEYUP, SDLK_ESCAPE));
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, Kind::BackKey);
    InputEvent none;
    EXPECT_FALSE(platform_->pollEvent(none));
}

TEST_F(HeadlessInput, ControlQQuitsAndAPlainQIsAKeyPress) {
    open();
    for (Uint16 mod : {KMOD_LCTRL, KMOD_RCTRL}) {
        SDL_Event ctrlQ = key(SDL_KEYDOWN, SDLK_q);
        ctrlQ.key.keysym.mod = mod;
        std::optional<InputEvent> got = feed(ctrlQ);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->kind, Kind::Quit);
    }
    std::optional<InputEvent> plainQ = feed(key(SDL_KEYDOWN, SDLK_q));
    ASSERT_TRUE(plainQ);
    EXPECT_EQ(plainQ->kind, Kind::KeyPress);
    EXPECT_EQ(plainQ->key, (engine::KeyPress{engine::KeyCode::Q, 0}));
    // Quitting belongs to the press. Letting go of Q with Ctrl still held must not give a second
    // event.
    SDL_Event released = key(SDL_KEYUP, SDLK_q);
    released.key.keysym.mod = KMOD_LCTRL;
    EXPECT_FALSE(feed(released));
}

TEST_F(HeadlessInput, WindowAndAppLifecycle) {
    open();
    struct Step {
        SDL_Event event;
        std::optional<Kind> kind;
    };
    // The order matters, as the platform remembers whether it is in the background. Minimising and
    // the app's own notice report one pause between them, and likewise one return. The later app
    // pair then shows that those notices also work without any window event.
    const Step steps[] = {
        {window(SDL_WINDOWEVENT_RESTORED), std::nullopt}, // un-maximise, never minimised
        {window(SDL_WINDOWEVENT_MINIMIZED), Kind::Background},
        {plain(SDL_APP_WILLENTERBACKGROUND), std::nullopt}, // same pause, heard once
        {window(SDL_WINDOWEVENT_RESTORED), Kind::Foreground},
        {plain(SDL_APP_DIDENTERFOREGROUND), std::nullopt},
        {plain(SDL_APP_WILLENTERBACKGROUND), Kind::Background},
        {plain(SDL_APP_DIDENTERFOREGROUND), Kind::Foreground},
        {window(SDL_WINDOWEVENT_SIZE_CHANGED, 1, 1), Kind::Resize},
        {window(SDL_WINDOWEVENT_FOCUS_LOST), std::nullopt},
        {plain(SDL_QUIT), Kind::Quit},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        std::optional<InputEvent> got = feed(step.event);
        ASSERT_EQ(got.has_value(), step.kind.has_value());
        if (got) {
            EXPECT_EQ(got->kind, *step.kind);
        }
        if (got && got->kind == Kind::Resize) {
            // The drawable's own size, not the event's window points.
            EXPECT_EQ(got->width, 768);
            EXPECT_EQ(got->height, 1280);
        }
    }
}

TEST_F(HeadlessInput, LeftMouseIsTouchZeroWhileHeld) {
    open();
    struct Step {
        SDL_Event event;
        std::optional<Kind> kind;
    };
    // One continuous story: only a real left press starts a hold, motion counts while it lasts,
    // and the release ends it. The same motion and release that worked during the hold give
    // nothing afterwards.
    const Step steps[] = {
        {mouse(SDL_MOUSEMOTION, 5, 5), std::nullopt}, // hovering
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_RIGHT), std::nullopt},
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), std::nullopt},
        {mouse(SDL_MOUSEBUTTONDOWN, 10, 20), Kind::TouchDown},
        {mouse(SDL_MOUSEMOTION, 30, 40), Kind::TouchMove},
        {mouse(SDL_MOUSEMOTION, 31, 41, 0, SDL_TOUCH_MOUSEID), std::nullopt},
        {mouse(SDL_MOUSEBUTTONUP, 50, 60), Kind::TouchUp},
        {mouse(SDL_MOUSEMOTION, 70, 80), std::nullopt},
        {mouse(SDL_MOUSEBUTTONUP, 70, 80), std::nullopt},
    };
    int index = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        std::optional<InputEvent> got = feed(step.event);
        ASSERT_EQ(got.has_value(), step.kind.has_value());
        if (!got) {
            continue;
        }
        EXPECT_EQ(got->kind, *step.kind);
        EXPECT_EQ(got->touchId, 0);
        EXPECT_TRUE(got->mouse) << "the game may hold a piece closer to a pointer";
        // The expected position is read from the union member that mouse() filled for this type of
        // event.
        const bool motion = step.event.type == SDL_MOUSEMOTION;
        EXPECT_EQ(got->pixel.x, motion ? step.event.motion.x : step.event.button.x);
        EXPECT_EQ(got->pixel.y, motion ? step.event.motion.y : step.event.button.y);
    }
}

TEST_F(HeadlessInput, FingersAreDistinctStableTouchesInDrawablePixels) {
    open();
    // 3 and 13 would collide under a plain modulo of the finger id.
    std::optional<InputEvent> a = feed(finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f));
    std::optional<InputEvent> b = feed(finger(SDL_FINGERDOWN, 13, 0.25f, 0.5f));
    // Both fingers are still down here, so their ids must differ at this moment and neither may be
    // 0, the mouse's id.
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->kind, Kind::TouchDown);
    EXPECT_FALSE(a->mouse);
    EXPECT_GE(a->touchId, 1);
    EXPECT_GE(b->touchId, 1);
    EXPECT_NE(a->touchId, b->touchId);
    // Fractions times the 768x1280 drawable: 0.5 * 768 = 384 and 0.25 * 1280 = 320.
    EXPECT_EQ(a->pixel, engine::Vec2(384, 320));
    EXPECT_EQ(b->pixel, engine::Vec2(192, 640));

    std::optional<InputEvent> moved = feed(finger(SDL_FINGERMOTION, 3, 0.75f, 0.5f));
    ASSERT_TRUE(moved);
    EXPECT_EQ(moved->kind, Kind::TouchMove);
    EXPECT_EQ(moved->touchId, a->touchId);
    EXPECT_EQ(moved->pixel, engine::Vec2(576, 640));

    // The finger that came second leaves first, so an id handed out by order of arrival or
    // departure, not kept per finger, would not match.
    std::optional<InputEvent> up = feed(finger(SDL_FINGERUP, 13, 0.25f, 0.5f));
    ASSERT_TRUE(up);
    EXPECT_EQ(up->kind, Kind::TouchUp);
    EXPECT_EQ(up->touchId, b->touchId);

    // A finger that never went down, and the mouse echoed as a finger.
    EXPECT_FALSE(feed(finger(SDL_FINGERMOTION, 99, 0.1f, 0.1f)));
    EXPECT_FALSE(feed(finger(SDL_FINGERDOWN, 4, 0.1f, 0.1f, SDL_MOUSE_TOUCHID)));
}

} // namespace
