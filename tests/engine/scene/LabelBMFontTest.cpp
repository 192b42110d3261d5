// A bitmap-font label's size: advances plus kerning across, line height
// times lines down; a font that cannot be loaded leaves an empty label.
#include "engine/scene/LabelBMFont.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Journal.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace {

using namespace engine;
namespace fs = std::filesystem;

// Glyph advances: A 22, V 19, space 10; the pair AV closes by 3.
const char* const font = "common lineHeight=40 base=30\n"
                         "page id=0 file=\"label.png\"\n"
                         "char id=65 x=0 y=0 width=20 height=30 xoffset=1 yoffset=2 xadvance=22\n"
                         "char id=86 x=20 y=0 width=18 height=30 xoffset=0 yoffset=2 xadvance=19\n"
                         "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=10\n"
                         "kerning first=65 second=86 amount=-3\n";

// Gives each test a temporary folder holding fonts/test.fnt and makes it the sole search path, so
// a label finds no fonts but those written here.
class LabelBMFontTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        fs::create_directories(dir / "fonts");
        // The unnamed stream closes at the end of this statement, so the file is complete before a
        // label reads it. Binary mode keeps '\n' as written on every platform.
        std::ofstream(dir / "fonts" / "test.fnt", std::ios::binary) << font;
        // Read before the paths are replaced; the FileUtils instance is shared, so TearDown has to
        // put them back for later tests.
        savedRoots = FileUtils::getInstance()->getSearchPaths();
        FileUtils::getInstance()->setSearchPaths({dir.string()});
    }
    void TearDown() override {
        FileUtils::getInstance()->setSearchPaths(savedRoots);
        EngineFixture::TearDown();
    }

    // Must stay declared above dir, which is initialised from it; members are initialised in order
    // of declaration.
    testsupport::TempDir tempDir;
    const fs::path dir = tempDir.path();
    std::vector<std::string> savedRoots;
};

TEST_F(LabelBMFontTest, SizeIsTheAdvancesWithKerningByTheLineHeightTimesLines) {
    struct Case {
        const char* text;
        Size size;
    };
    // AV is 22 + 19 - 3 = 38, while VA has no kerning pair and stays 41. In "A V" the space parts
    // the pair: 22 + 10 + 19 = 51. With several lines the widest counts, so "A\nAVA" is 22 + 19 -
    // 3 + 22 = 60, and an empty line still adds 40 to the height. The stray byte after the last A
    // adds no width.
    const Case cases[] = {
        {"A", {22, 40}},     {"AV", {38, 40}},     {"VA", {41, 40}},      {"A V", {51, 40}},
        {"AV\nA", {38, 80}}, {"A\nAVA", {60, 80}}, {"A\n\nA", {22, 120}}, {"A\xC0", {22, 40}},
    };
    // One label serves all cases, so each new string must replace the old size, also when it gets
    // narrower.
    auto* label = scene()->addChild(LabelBMFont::create("", "fonts/test.fnt"));
    for (const Case& c : cases) {
        label->setString(c.text);
        EXPECT_EQ(label->getContentSize(), c.size) << c.text;
    }
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// The largest advance, kerning and line height a font may hold, over a text
// long enough to carry an int past its range: the size is still exact.
TEST_F(LabelBMFontTest, TheLargestNumbersOverALongTextDoNotOverflow) {
    std::ofstream(dir / "fonts" / "wide.fnt", std::ios::binary)
        << "common lineHeight=1000000 base=0\npage id=0 file=\"label.png\"\n"
           "char id=87 width=0 height=0 xadvance=1000000\n"
           "kerning first=87 second=87 amount=1000000\n";
    // Created after wide.fnt is written, as the label takes its metrics from that file.
    auto* label = scene()->addChild(LabelBMFont::create("", "fonts/wide.fnt"));
    // 3000 advances and 2999 kernings of 1000000 make a width of 5999000000, and 3000 line ends
    // make 3001 lines, 3001000000 high. Both are past the int limit of 2147483647.
    const int count = 3000;
    std::string text(count, 'W');
    text += std::string(count, '\n');
    label->setString(text);
    EXPECT_EQ(label->getContentSize(),
              Size(static_cast<float>(2000000.0 * count - 1000000.0), 1000000.0f * (count + 1)));
    draw();
}

TEST_F(LabelBMFontTest, AMissingFontLeavesAnEmptyLabelAndIsLoggedOnce) {
    // Switched on before the first label is made, so that its failed load is recorded.
    Journal::setEnabled(true);
    auto first = LabelBMFont::create("AV", "fonts/missing.fnt");
    auto second = LabelBMFont::create("AV", "fonts/missing.fnt");
    EXPECT_EQ(first->getContentSize(), Size(0, 0));
    EXPECT_EQ(second->getContentSize(), Size(0, 0));
    int reports = 0;
    for (const auto& e : Journal::take()) {
        // The default "" lets entries without a type or text be passed over instead of throwing.
        if (e.value("type", "") == "log" &&
            e.value("text", "").find("missing.fnt") != std::string::npos) {
            ++reports;
        }
    }
    EXPECT_EQ(reports, 1);
}

} // namespace
