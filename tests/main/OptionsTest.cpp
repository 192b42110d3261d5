#include "main/Options.h"

#include <gtest/gtest.h>

namespace {

using tessellon::parseOptions;

TEST(Options, GoodCommandLines) {
    auto r = parseOptions({"--window", "540x900", "--data-dir", "/tmp/d", "--fullscreen"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 900);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_FALSE(r.options.headless);

    r = parseOptions({"--script", "-", "--out", "o.jsonl"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless) << "a script implies headless";
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.out, "o.jsonl");

    EXPECT_EQ(parseOptions({"--renderer", "gl"}).options.renderer, "gl");
    EXPECT_EQ(parseOptions({"--headless", "--renderer", "software"}).error, "");
    EXPECT_EQ(parseOptions({}).options.renderer, "") << "the environment decides";

    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    EXPECT_EQ(parseOptions({}).error, "");
}

TEST(Options, BadCommandLinesSayWhy) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"play"}, "unknown option 'play'"},
        {{"--window"}, "--window needs a value"},
        {{"--window", "540"}, "expects WxH"},
        {{"--window", "0x900"}, "expects WxH"},
        {{"--window", "540x"}, "expects WxH"},
        {{"--window", "-5x10"}, "expects WxH"},
        {{"--window", "540x900x2"}, "expects WxH"},
        {{"--window", "99999x100"}, "expects WxH"},
        {{"--data-dir"}, "needs a value"},
        {{"--data-dir", ""}, "needs a directory"},
        {{"--script"}, "needs a value"},
        {{"--out"}, "needs a value"},
        {{"--headless", "--fullscreen"}, "cannot be combined"},
        {{"--out", "o.jsonl"}, "--out needs --headless or --script"},
        {{"--renderer"}, "needs a value"},
        {{"--renderer", "vulkan"}, "expects software or gl, got 'vulkan'"},
        {{"--script", "-", "--renderer", "gl"}, "needs a window"},
    };
    for (const Case& c : cases) {
        std::string error = parseOptions(c.args).error;
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << "args[0]=" << c.args[0] << " error: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

} // namespace
