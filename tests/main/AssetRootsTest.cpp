// A program that finds none of the game's pictures says where it looked and
// stops, rather than opening a black window.
#include "main/AssetRoots.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TEST(AssetRoots, ARootWithTheMenusPicturesIsEnoughAndNoneIsSaidWithTheFoldersSearched) {
    const fs::path base = fs::temp_directory_path() / ("assetroots-" + std::to_string(::getpid()));
    fs::create_directories(base / "bare");
    fs::create_directories(base / "full" / "menu");
    const std::string bare = (base / "bare").string();
    const std::string full = (base / "full").string();
    const std::string gone = (base / "gone").string();

    EXPECT_EQ(tessellon::missingAssetsMessage({bare, gone, full}), "");
    EXPECT_EQ(tessellon::missingAssetsMessage({full}), "");

    const std::string missing = tessellon::missingAssetsMessage({bare, gone});
    EXPECT_NE(missing.find("cannot find the game's pictures"), std::string::npos) << missing;
    EXPECT_NE(missing.find(bare + ", " + gone), std::string::npos) << missing;
    EXPECT_NE(tessellon::missingAssetsMessage({}).find("no folder"), std::string::npos);
    fs::remove_all(base);
}

} // namespace
