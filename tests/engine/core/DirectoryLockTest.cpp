// The data-directory lock: one holder at a time, and a link planted on the
// lock file's name is refused rather than opened.
#include "engine/core/DirectoryLock.h"

#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::DirectoryLock;

TEST(DirectoryLockTest, HeldOnceAtATimeAndNeverThroughAPlantedLink) {
    testsupport::TempDir dir, other;
    std::string message;
    DirectoryLock a, b;
    ASSERT_EQ(a.acquire(dir.str(), message), DirectoryLock::Result::Held) << message;
    EXPECT_EQ(b.acquire(dir.str(), message), DirectoryLock::Result::InUse);
    EXPECT_NE(message.find(dir.str()), std::string::npos) << message;
    a.release();
    EXPECT_EQ(b.acquire(dir.str(), message), DirectoryLock::Result::Held) << message;

    std::ofstream(other / "victim") << "untouched";
    fs::create_symlink(other / "victim", other / DirectoryLock::fileName);
    DirectoryLock c;
    EXPECT_EQ(c.acquire(other.str(), message), DirectoryLock::Result::Refused);
    std::ifstream in(other / "victim");
    std::string text;
    in >> text;
    EXPECT_EQ(text, "untouched");
}

} // namespace
