// Asset lookup across several roots, absolute names, and the one-time report
// of a missing name.
#include "engine/core/FileUtils.h"

#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;
using engine::LogPriority;
using testsupport::RecordingPlatform;
using testsupport::TempDir;

void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform.install();
        saved = files->getSearchPaths();
        files->resetReported();
        writeText(dir / "a" / "x.png", "a/x");
        writeText(dir / "b" / "x.png", "b/x");
        writeText(dir / "b" / "y.png", "b/y");
        writeText(dir / "c" / "sub" / "z.png", "c/sub/z");
        writeText(dir / "outside.png", "outside");
        files->setSearchPaths({root("a"), root("b") + "/", root("c")});
    }
    void TearDown() override {
        files->setSearchPaths(saved);
        files->resetReported();
    }

    std::string root(const std::string& name) const { return (dir / name).string(); }
    // The contents of the file a name resolves to, or "" when none does.
    std::string found(const std::string& name) const {
        std::string out;
        return files->getContents(name, out) ? out : "";
    }

    FileUtils* files = FileUtils::getInstance();
    std::vector<std::string> saved;
    TempDir dir;
    RecordingPlatform platform;
};

TEST_F(FileUtilsTest, TheFirstRootHoldingTheNameWins) {
    struct Case {
        const char* name;
        const char* contents;
    };
    const Case cases[] = {
        {"x.png", "a/x"},         // in a and b: the earlier root
        {"y.png", "b/y"},         // only in the second root (given with a trailing slash)
        {"sub/z.png", "c/sub/z"}, // nested under the last root
        {"sub", ""},              // a directory is not an asset
        {"z.png", ""},            // only under a subfolder, not at the top
        {"missing.png", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(found(c.name), c.contents);
        EXPECT_EQ(files->fullPathForFilename(c.name).empty(), *c.contents == '\0');
        EXPECT_EQ(files->isFileExist(c.name), *c.contents != '\0');
    }
    files->addSearchPath(root("c") + "/sub");
    EXPECT_EQ(found("z.png"), "c/sub/z");
    EXPECT_EQ(found("x.png"), "a/x");
    // Looking up is silent; only reportMissing logs.
    EXPECT_TRUE(platform.logs.empty());
}

TEST_F(FileUtilsTest, AbsoluteNamesAreTakenAsTheyAre) {
    std::string outside = (dir / "outside.png").string();
    EXPECT_EQ(files->fullPathForFilename(outside), outside);
    EXPECT_EQ(found(outside), "outside");
    EXPECT_EQ(files->fullPathForFilename((dir / "a").string()), "");
    // An absolute name is never searched for under the roots.
    EXPECT_EQ(files->fullPathForFilename("/x.png"), "");
}

TEST_F(FileUtilsTest, GetContentsKeepsEveryByteAndLeavesOutAloneOnFailure) {
    std::string bytes("\0\r\n\xff end", 7);
    writeText(dir / "a" / "bin.dat", bytes);
    std::string out = "untouched";
    ASSERT_TRUE(files->getContents("bin.dat", out));
    EXPECT_EQ(out, bytes);
    out = "untouched";
    EXPECT_FALSE(files->getContents("missing.dat", out));
    EXPECT_EQ(out, "untouched");
}

TEST_F(FileUtilsTest, AMissingNameIsLoggedOnceHoweverOftenReported) {
    for (int i = 0; i < 3; ++i) {
        files->reportMissing("gone.png");
    }
    files->reportMissing("other.png");
    ASSERT_EQ(platform.logs.size(), 2u);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "gone.png"), 1u);
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "other.png"), 1u);
    EXPECT_EQ(platform.logs[0].tag, "engine");

    files->resetReported();
    files->reportMissing("gone.png");
    EXPECT_EQ(platform.countLogs(LogPriority::Warn, "gone.png"), 2u);
}

} // namespace
