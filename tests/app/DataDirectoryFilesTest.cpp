// Every file the game keeps in its data directory (the store, the
// leaderboard and its page) goes through one atomic write: a link planted
// on a temporary name is never followed, and a target that is a link is
// written through, the link kept.
#include "app/DesktopHostBridge.h"
#include "app/Leaderboard.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/UserDefault.h"
#include "platform/sdl/WindowState.h"
#include "support/FileText.h"
#include "support/RecordingPlatform.h"
#include "support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using engine::AtomicFile;
using engine::UserDefault;
using testsupport::readText;

int nameCount = 0;
// The first temporary name of a write is the planted one, then fresh ones.
std::string plantedThenFresh() {
    return nameCount++ == 0 ? "taken1" : "fresh" + std::to_string(nameCount);
}

struct DataFile {
    const char* name;
    // Writes the file in `dir` with something that holds `marker`.
    std::function<void(const std::string& dir, int marker)> write;
};

const DataFile kFiles[] = {
    {"UserDefault.json",
     [](const std::string& dir, int marker) {
         UserDefault::setDirectory(dir);
         UserDefault* store = UserDefault::getInstance();
         store->getIntegerForKey("aaa0");
         store->setIntegerForKey("aaa0", marker);
         store->flush();
     }},
    {Leaderboard::fileName,
     [](const std::string& dir, int marker) { DesktopHostBridge(dir).submitScore(0, marker); }},
    {backend::WindowState::fileName,
     [](const std::string& dir, int marker) {
         backend::WindowState::save(dir, {10, 20, marker, 900, false});
     }},
};

class DataDirectoryFilesTest : public ::testing::TestWithParam<DataFile> {
protected:
    void SetUp() override { platform.install(); }
    void TearDown() override {
        AtomicFile::setNameSource(nullptr);
        UserDefault::destroyInstance();
        UserDefault::setDirectory("");
    }

    testsupport::RecordingPlatform platform;
    testsupport::TempDir dir;
    testsupport::TempDir elsewhere;
};

TEST_P(DataDirectoryFilesTest, ALinkPlantedOnATemporaryNameIsNeverFollowed) {
    const std::string name = GetParam().name;
    std::ofstream(elsewhere / "victim") << "untouched";
    // The fixed name older versions wrote through, and the name this write
    // will try first.
    fs::create_symlink(elsewhere / "victim", dir / (name + ".tmp"));
    fs::create_symlink(elsewhere / "victim", dir / (name + ".tmp-taken1"));
    nameCount = 0;
    AtomicFile::setNameSource(&plantedThenFresh);

    GetParam().write(dir.str(), 4321);
    EXPECT_EQ(readText(elsewhere / "victim"), "untouched");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / name)));
    EXPECT_NE(readText(dir / name).find("4321"), std::string::npos);
}

TEST_P(DataDirectoryFilesTest, ALinkedFileIsWrittenThroughAndStaysALink) {
    const std::string name = GetParam().name;
    // Dangling until the first write makes the file it leads to.
    fs::create_symlink(elsewhere / name, dir / name);

    GetParam().write(dir.str(), 8765);
    EXPECT_TRUE(fs::is_symlink(dir / name));
    EXPECT_NE(readText(elsewhere / name).find("8765"), std::string::npos);
    GetParam().write(dir.str(), 9876);
    EXPECT_TRUE(fs::is_symlink(dir / name));
    EXPECT_NE(readText(elsewhere / name).find("9876"), std::string::npos);
    for (const auto& entry : fs::directory_iterator(elsewhere.path())) {
        EXPECT_FALSE(AtomicFile::isTemporaryName(entry.path().filename().string(), name));
    }
}

INSTANTIATE_TEST_SUITE_P(DataDirectory, DataDirectoryFilesTest, ::testing::ValuesIn(kFiles),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             return n.substr(0, n.find('.'));
                         });

} // namespace
