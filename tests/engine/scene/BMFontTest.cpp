// The .fnt text parser: common, page, char and kerning lines, Windows line
// ends, and text that is not a usable font.
#include "engine/scene/BMFont.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using engine::BMFont;

// Feeds .fnt text to BMFont::parse and checks both the fields it fills and the texts it refuses.
// One complete sample is read with each kind of line end, then two tables join short common, page,
// char and kerning lines into fonts that are broken in one place or sit right on a limit. The
// parser is called in two forms, one that tells only success or failure and one that also fills an
// error text naming the bad field. Each case parses into a new BMFont, so nothing carries over
// from one text to the next.
const char* const sampleFont = "info face=\"Test Face\" size=32 bold=0\n"
                               "common lineHeight=40 base=30 scaleW=128 scaleH=64 pages=2\n"
                               "page id=0 file=\"test 0.png\"\n"
                               "page id=1 file=test1.png\n"
                               "chars count=3\n"
                               "char id=65   x=3 y=4 width=20 height=30 xoffset=1 yoffset=-2 "
                               "xadvance=22 page=0 chnl=15\n"
                               "char id=86 x=24 y=4 width=18 height=30 xoffset=0 yoffset=2 "
                               "xadvance=19 page=1 chnl=15\n"
                               "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 "
                               "xadvance=10 page=0 chnl=15\n"
                               "kernings count=1\n"
                               "kerning first=65 second=86 amount=-3\n";

// Copies the text with "\r\n" for each '\n', so "a\nb" becomes "a\r\nb". The input must have bare
// '\n' ends, since an existing "\r\n" would come out as "\r\r\n".
std::string withCrLf(const std::string& text) {
    std::string out;
    for (char c : text) {
        out += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return out;
}

TEST(BMFontTest, ReadsCommonPagesGlyphsAndKerning) {
    for (const std::string& text : {std::string(sampleFont), withCrLf(sampleFont)}) {
        // Names the variant in a failure message, as both run the same checks.
        SCOPED_TRACE(text.find('\r') == std::string::npos ? "LF" : "CRLF");
        BMFont font;
        ASSERT_TRUE(font.parse(text));
        EXPECT_EQ(font.lineHeight, 40);
        EXPECT_EQ(font.base, 30);
        // Asserted, not just expected, because indexing pageFiles past its end below would be
        // undefined.
        ASSERT_EQ(font.pageFiles.size(), 2u);
        EXPECT_EQ(font.pageFiles[0], "test 0.png");
        // This unquoted name is the last thing on its line, so a '\r' left over from a Windows
        // line end would show up here.
        EXPECT_EQ(font.pageFiles[1], "test1.png");
        ASSERT_EQ(font.glyphs.size(), 3u);
        // Glyphs are keyed by character code, so id=65 is found under 'A'; at() throws if the
        // glyph is missing instead of adding an empty one.
        const engine::BMGlyph& a = font.glyphs.at('A');
        EXPECT_EQ(a.x, 3);
        EXPECT_EQ(a.y, 4);
        EXPECT_EQ(a.width, 20);
        EXPECT_EQ(a.height, 30);
        EXPECT_EQ(a.xoffset, 1);
        EXPECT_EQ(a.yoffset, -2);
        EXPECT_EQ(a.xadvance, 22);
        EXPECT_EQ(a.page, 0);
        EXPECT_EQ(font.glyphs.at('V').page, 1);
        EXPECT_EQ(font.glyphs.at(' ').xadvance, 10);
        ASSERT_EQ(font.kerning.size(), 1u);
        // The key is the ordered pair (first, second): 65 then 86 is {'A', 'V'}.
        EXPECT_EQ(font.kerning.at({'A', 'V'}), -3);
    }
}

TEST(BMFontTest, RejectsTextThatIsNotAUsableFont) {
    // These lines leave out fields the sample has, such as scaleW, pages and xoffset; the last
    // check of this test shows they can be missing.
    const std::string common = "common lineHeight=40 base=30\n";
    const std::string page = "page id=0 file=\"f.png\"\n";
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"not a font", "\x89PNG\r\n\x1a\n binary"},
        {"no common line", page + glyph},
        {"zero line height", "common lineHeight=0 base=0\n" + page + glyph},
        {"line height not a number", "common lineHeight=tall\n" + page + glyph},
        {"no page", common + glyph},
        {"no glyph", common + page},
    };
    for (const Case& c : cases) {
        BMFont font;
        EXPECT_FALSE(font.parse(c.text)) << c.name;
    }
    BMFont whole;
    // The control for the table: the three lines parse when joined, so a case above fails for the
    // part it lacks or spoils and not for a bad fragment.
    EXPECT_TRUE(whole.parse(common + page + glyph)) << "the same parts together are a font";
}

// Every number is whole and bounded; the largest of each bound still reads.
TEST(BMFontTest, EveryNumberIsWholeAndWithinItsBounds) {
    const std::string common = "common lineHeight=40 base=30\n";
    const std::string page = "page id=0 file=f.png\n";
    const std::string glyph = "char id=65 x=0 y=0 width=8 height=8 xadvance=9 page=0\n";
    struct Case {
        const char* name;
        std::string text;
        const char* says; // nullptr: the font reads
    };
    // Limits are probed from both sides: 1000000 reads and 1000001 does not, code point 1114111
    // reads and 1114112 does not, page 63 reads and 64 does not. Offsets, base and kerning may be
    // negative, a width may not. The xoffset case puts its bad line after a good glyph, so one bad
    // number spoils the whole font.
    const Case cases[] = {
        {"line height near INT_MAX", "common lineHeight=2147483647\n" + page + glyph, "lineHeight"},
        {"line height past int", "common lineHeight=99999999999\n" + page + glyph, "lineHeight"},
        {"xadvance near INT_MAX",
         common + page + "char id=65 width=8 height=8 xadvance=2147483000\n", "xadvance"},
        {"negative width", common + page + "char id=65 width=-8 height=8\n", "width"},
        {"xoffset past the bound", common + page + glyph + "char id=66 xoffset=-1000001\n",
         "xoffset"},
        {"glyph id past the code points", common + page + "char id=1114112 xadvance=9\n", "id"},
        {"glyph page past 63", common + page + "char id=65 xadvance=9 page=64\n", "page"},
        {"page id past 63", common + "page id=64 file=f.png\n" + glyph, "id"},
        {"kerning amount past the bound",
         common + page + glyph +
             "kerning first=65 second=65 "
             "amount=1000001\n",
         "amount"},
        {"a number with a tail", common + page + "char id=65 xadvance=9px\n", "xadvance"},
        {"a fraction", "common lineHeight=40.5\n" + page + glyph, "lineHeight"},
        {"the largest of every bound",
         "common lineHeight=1000000 base=-1000000\npage id=63 file=f.png\n"
         "char id=1114111 x=1000000 y=1000000 width=1000000 height=1000000 xoffset=1000000 "
         "yoffset=-1000000 xadvance=1000000 page=63\n"
         "kerning first=1114111 second=0 amount=-1000000\n",
         nullptr},
    };
    for (const Case& c : cases) {
        BMFont font;
        std::string error;
        // Has to come before the search below, which builds a std::string from says and must not
        // be given a null pointer.
        if (!c.says) {
            EXPECT_TRUE(font.parse(c.text, error)) << c.name << ": " << error;
            continue;
        }
        EXPECT_FALSE(font.parse(c.text, error)) << c.name;
        // Looks for the name together with the words after it, since a short name such as "id"
        // would also be found inside "width".
        EXPECT_NE(error.find(std::string(c.says) + " must be a whole number"), std::string::npos)
            << c.name << ": " << error;
    }
}

} // namespace
