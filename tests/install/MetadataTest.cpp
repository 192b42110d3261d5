// The AppStream metadata names every mode the game has and shows every
// screenshot the README shows of the menu and the modes.
#include "app/LeaderboardDialog.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Reads the metadata template from the source tree, so nothing has to be installed first. The mode
// table drives the loop: a newly added mode fails here until it has a list entry and a screenshot.
TEST(Metadata, DescribesEveryModeAndListsItsScreenshots) {
    std::ifstream in(fs::path(TESSELLON_SOURCE_DIR) /
                     "desktop/org.tessellon.Tessellon.metainfo.xml.in");
    std::stringstream text;
    text << in.rdbuf();
    const std::string xml = text.str();
    // A file that cannot be opened also gives empty text, so the test stops here instead of
    // failing once per mode.
    ASSERT_FALSE(xml.empty());
    for (int mode = 0; mode < LeaderboardDialog::kModeCount; ++mode) {
        const std::string name = LeaderboardDialog::modeName(mode);
        EXPECT_NE(xml.find("<li>" + name + ":"), std::string::npos) << name;
        const std::string shot = "mode" + std::to_string(mode) + ".png";
        EXPECT_TRUE(fs::exists(fs::path(TESSELLON_SOURCE_DIR) / "docs/screenshots" / shot)) << shot;
        // The slash and closing tag pin the whole file name, as in "/mode0.png</image>", whatever
        // address precedes it.
        EXPECT_NE(xml.find("/" + shot + "</image>"), std::string::npos) << shot;
    }
    EXPECT_NE(xml.find("/menu.png</image>"), std::string::npos);
    EXPECT_NE(xml.find("<control>keyboard</control>"), std::string::npos);
    EXPECT_NE(xml.find("<control>pointing</control>"), std::string::npos);
}

} // namespace
