/*
 * Holds the command line parser, the usage text and the manual page to literal expectations.
 * parseOptions returns the options together with an error string: an accepted line leaves the
 * error empty, and the table of refused lines looks at the error alone. The usage test pins the
 * whole help text, then walks the shared option table to find its entries in both renderings. The
 * tests share no state, so they can run in any order.
 */
#include "main/Options.h"

#include "main/ManPage.h"

#include <gtest/gtest.h>

namespace {

using tessellon::parseOptions;

TEST(Options, GoodCommandLines) {
    // The result object is used again below. Each assignment replaces the error and the options
    // together, so the checks after it see only the newest command line.
    auto r = parseOptions({"--window", "540x900", "--data-dir", "/tmp/d", "--fullscreen"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.windowWidth, 540);
    EXPECT_EQ(r.options.windowHeight, 900);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_TRUE(r.options.fullscreen);
    EXPECT_FALSE(r.options.headless);

    // --out is accepted here without --headless because --script already implies it; the table of
    // refused lines has the same --out on its own.
    r = parseOptions({"--script", "-", "--out", "o.jsonl"});
    EXPECT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless) << "a script implies headless";
    EXPECT_EQ(r.options.script, "-");
    EXPECT_EQ(r.options.out, "o.jsonl");

    // The gl renderer needs a window, so it is tried without --headless; software is the one that
    // goes together with it.
    EXPECT_EQ(parseOptions({"--renderer", "gl"}).options.renderer, "gl");
    EXPECT_EQ(parseOptions({"--headless", "--renderer", "software"}).error, "");
    EXPECT_EQ(parseOptions({}).options.renderer, "") << "the environment decides";
    r = parseOptions({"--record", "s.replay", "--window", "540x900"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.record, "s.replay");
    r = parseOptions({"--replay", "s.replay", "--headless", "--out", "o.jsonl"});
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.options.replay, "s.replay");

    // An absent seed must stay apart from seed 0: a plain integer that starts at 0 could not tell
    // a start without --seed from one with --seed 0.
    EXPECT_EQ(parseOptions({}).options.seed, std::nullopt);
    EXPECT_EQ(parseOptions({"--seed", "0"}).options.seed, 0u);
    // 4294967295 is the largest 32-bit unsigned value and the last one accepted; 4294967296 is
    // among the refused lines.
    EXPECT_EQ(parseOptions({"--headless", "--seed", "4294967295"}).options.seed, 4294967295u);

    EXPECT_TRUE(parseOptions({"--help"}).options.help);
    EXPECT_TRUE(parseOptions({"--version"}).options.version);
    EXPECT_EQ(parseOptions({}).error, "");
}

// Rules cards: on in a window game, off where a run must go as it always
// did (the driver, a recording, a replay), unless asked for.
TEST(Options, TipsAreOnInAWindowGameAndOffInARunThatMustGoAsRecorded) {
    // args is the command line without the program name, and on is what tipsOn() must answer for
    // it.
    struct Case {
        std::vector<std::string> args;
        bool on;
    };
    // Each default stands in a row of its own. The --script row shows an explicit --tips winning
    // over the headless default that --script brings, and the last row that saying --tips twice is
    // no conflict.
    const Case cases[] = {
        {{}, true},
        {{"--no-tips"}, false},
        {{"--headless"}, false},
        {{"--script", "-", "--tips"}, true},
        {{"--record", "s.replay"}, false},
        {{"--replay", "s.replay"}, false},
        {{"--tips", "--tips"}, true},
    };
    for (const Case& c : cases) {
        auto r = parseOptions(c.args);
        // Rows have no name, so a failure prints the number of arguments as a hint. It does not
        // always single out a row: --no-tips and --headless both print 1.
        EXPECT_EQ(r.error, "") << c.args.size();
        EXPECT_EQ(r.options.tipsOn(), c.on) << c.args.size();
    }
}

TEST(Options, BadCommandLinesSayWhy) {
    // mentions is a fragment that must occur somewhere in the error, so the wording around it can
    // change without touching the table.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // An option at the end of the line fails for its missing value, while an empty string after it
    // counts as a value and fails later with another message: --data-dir alone says "needs a
    // value", --data-dir with "" says "needs a directory". The window sizes cover a missing half,
    // a zero, a sign, a third part and a number that is too large.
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
        {{"--record"}, "needs a value"},
        {{"--replay", ""}, "--replay needs a file"},
        {{"--replay", "a", "--script", "-"}, "cannot be combined"},
        {{"--replay", "a", "--data-dir", "/tmp/d"}, "a fresh directory of its own"},
        {{"--replay", "a", "--out", "o.jsonl"}, "--out needs --headless"},
        {{"--tips", "--no-tips"}, "cannot be combined"},
        {{"--record", "a", "--tips"}, "--tips cannot be combined with --record"},
        {{"--replay", "a", "--tips"}, "--tips cannot be combined with --record or --replay"},
        {{"--seed"}, "--seed needs a value"},
        {{"--seed", "-1"}, "expects a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "got '4294967296'"},
        {{"--seed", "7x"}, "got '7x'"},
        {{"--seed", ""}, "got ''"},
        {{"--replay", "a", "--seed", "7"}, "deals from the seed it was recorded with"},
    };
    for (const Case& c : cases) {
        // An accepted line gives an empty error in which no fragment can be found, so a bad line
        // that is wrongly accepted fails the next check too.
        std::string error = parseOptions(c.args).error;
        // The message reads args[0], so a row needs at least one argument; an empty one would read
        // past the vector.
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << "args[0]=" << c.args[0] << " error: " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

// --help prints the table as it always did; the manual page is written from
// the same table, so each option and every word of its help are in both.
TEST(Options, TheUsageAndTheManualPageComeFromOneTable) {
    // The whole text is compared, spaces included, so a new option or a reworded line has to be
    // entered here as well as in the table.
    EXPECT_EQ(tessellon::usageText(),
              "usage: tessellon [options]\n"
              "  --help              show this help and exit\n"
              "  --version           show the version and exit\n"
              "  --data-dir DIR      keep the stored records in DIR\n"
              "                      (default: the per-user data directory)\n"
              "  --window WxH        open a window of W x H pixels\n"
              "  --fullscreen        start in fullscreen (F11 toggles it)\n"
              "  --renderer NAME     draw the window with software (the default) or gl\n"
              "                      (default: $TESSELLON_RENDERER, else software)\n"
              "  --seed N            deal from seed N, 0 to 4294967295: the same N deals\n"
              "                      the same games\n"
              "                      (default: a new seed at each start, logged as \"seed N\";\n"
              "                      with --headless, the generator's fixed start)\n"
              "  --headless          run without a window or sound device; read driver\n"
              "                      commands from --script, or standard input\n"
              "  --script FILE|-     driver commands from FILE, or - for standard input\n"
              "                      (implies --headless)\n"
              "  --out FILE          write the driver's JSON lines to FILE (with --headless)\n"
              "                      (default: standard output)\n"
              "  --tips              show each mode's rules card before its first game,\n"
              "                      from the pause panel's help button and with F1\n"
              "                      (the default in a window, unless --record or --replay)\n"
              "  --no-tips           show no rules cards (the default with --headless)\n"
              "  --record FILE       write the session to FILE as a replay\n"
              "  --replay FILE       play the replay in FILE again and check that it arrives\n"
              "                      where it was recorded (Space pauses, Right speeds up;\n"
              "                      with --headless as fast as possible, --out for dumps;\n"
              "                      with --record, write it again with this program's digests)\n");
    const std::string page = tessellon::manPage("1.2.3");
    // rfind with start position 0 can match only at index 0, which makes this a test of how the
    // page begins, not a search through it.
    EXPECT_EQ(page.rfind(".TH TESSELLON 6 \"\" \"tessellon 1.2.3\"", 0), 0u) << page;
    // The page is searched for the escaped form and the usage text for the plain one: --data-dir
    // stands in the page as \-\-data\-dir.
    for (const tessellon::OptionHelp& option : tessellon::optionHelp()) {
        SCOPED_TRACE(option.name);
        EXPECT_NE(page.find(".B " + tessellon::roffEscape(option.name)), std::string::npos);
        EXPECT_NE(tessellon::usageText().find(option.name), std::string::npos);
        for (const char* line : option.lines) {
            EXPECT_NE(page.find(tessellon::roffEscape(line)), std::string::npos) << line;
            EXPECT_NE(tessellon::usageText().find(line), std::string::npos) << line;
        }
    }
}

TEST(Options, RoffEscapingKeepsTextFromBecomingRequests) {
    // roff may print a bare - as a hyphen, while \- gives the minus sign that still works when
    // copied into a shell.
    EXPECT_EQ(tessellon::roffEscape("--data-dir"), "\\-\\-data\\-dir");
    // \e prints a backslash. Left alone, the backslash and the b after it would be read as an
    // escape sequence.
    EXPECT_EQ(tessellon::roffEscape("a\\b"), "a\\eb");
    // A line that begins with a dot or an apostrophe is a request to roff; the zero-width \& in
    // front turns it into text. The dot is tried at the start of the text and the apostrophe after
    // a line break, so both kinds of line start are covered.
    EXPECT_EQ(tessellon::roffEscape(".so /etc/passwd\n'x"), "\\&.so /etc/passwd\n\\&'x");
    // This dot is not at the start of a line, so nothing is added.
    EXPECT_EQ(tessellon::roffEscape("1.5 x"), "1.5 x");
}

} // namespace
