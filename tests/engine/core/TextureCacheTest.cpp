// A picture that is not there is reported as not found; one that is there
// but cannot be decoded is reported as malformed, each once.
#include "engine/core/TextureCache.h"

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "support/EngineFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using engine::FileUtils;
using engine::LogPriority;

class TextureCacheTest : public testsupport::EngineFixture {
protected:
    // The search paths belong to a shared FileUtils instance, so they are saved here and put back
    // in TearDown; later tests would otherwise look in this test's directory.
    void SetUp() override {
        EngineFixture::SetUp();
        platform.install();
        savedRoots = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.str()});
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedRoots);
        EngineFixture::TearDown();
    }

    testsupport::RecordingPlatform platform;
    testsupport::TempDir dir;
    std::vector<std::string> savedRoots;
};

TEST_F(TextureCacheTest, MissingAndUndecodablePicturesAreToldApart) {
    // The stream is a temporary, so the file is closed and complete before the cache reads it.
    std::ofstream(dir / "broken.png", std::ios::binary) << "\x89PNG but nothing after";
    engine::TextureCache* cache = director()->getTextureCache();
    // The second round fails in the same way, and the counts of 1 below show that it adds no
    // report.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(cache->addImage("gone.png"), nullptr);
        EXPECT_EQ(cache->addImage("broken.png"), nullptr);
    }
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "asset not found: gone.png"), 1u);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "asset is malformed: broken.png"), 1u);
    // Guards against a file that exists being reported under both headings.
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "not found: broken.png"), 0u);
}

} // namespace
