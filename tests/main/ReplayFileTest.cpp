/*
 * Holds the text format of replays to its rules in both directions: lines written by ReplayFile
 * are joined and parsed back, and hand-written texts are parsed for their content or their error.
 * A replay is a header, then one line per input with its frame, kind, arguments and digest, then
 * an end line that a cut session lacks. parseReplay returns the file together with an error that
 * is empty on success. The cases build their texts from the shared headers and digest below, so a
 * change to those moves the line numbers they expect.
 */
#include "main/ReplayFile.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using tessellon::parseReplay;
using tessellon::ReplayFile;
using tessellon::SessionInput;
using Kind = SessionInput::Kind;

const std::string header = "tessellon-replay 1\nprogram 0.1.0\nrecords {}\n";
const std::string header2 = "tessellon-replay 2\nprogram 0.1.0\nseed none\nrecords {}\n";
const std::string header3 = "tessellon-replay 3\nprogram 0.1.0\nseed none\nrecords {}\n";
// Sixteen lowercase hex digits, the form a digest must have: four digits or capital letters are
// refused further down.
const std::string digest = "0123456789abcdef";

TEST(ReplayFile, WrittenLinesReadBackExactly) {
    SessionInput touch;
    touch.kind = Kind::Move;
    touch.frame = 12;
    touch.touchId = 3;
    // Design pixels of a window are rarely whole: the shortest text that
    // reads back as the same float keeps them exact.
    touch.at = {123.456f, 0.1f};
    SessionInput back;
    back.kind = Kind::Background;
    back.frame = 40;
    SessionInput undo;
    undo.kind = Kind::Press;
    // Two inputs may share a frame, as this one does with the one before; only a frame smaller
    // than that of the line before is refused.
    undo.frame = 40;
    undo.key = {engine::KeyCode::Z, engine::keymod::kCtrl};
    SessionInput open;
    open.kind = Kind::Open;
    open.frame = 41;
    open.mode = 7;
    // The records travel as JSON on a single header line, and the object read back must equal this
    // one, nested type and value included.
    nlohmann::json records = {{"aaa0", {{"type", "int"}, {"value", 120}}}};
    // The order of the parts matters: nothing may follow the end line, and its frame may not be
    // less than the last input's. Here both are 41, the smallest end frame allowed.
    std::string text = ReplayFile::headerText("9.9", 4242u, records) +
                       ReplayFile::inputLine(touch, digest) + ReplayFile::inputLine(back, digest) +
                       ReplayFile::inputLine(undo, digest) + ReplayFile::inputLine(open, digest) +
                       ReplayFile::endLine(41, "fedcba9876543210");
    // The key and its modifier form one word, so the line still splits at its spaces.
    EXPECT_EQ(ReplayFile::inputLine(undo, digest), "40 press Ctrl+Z " + digest + "\n");
    EXPECT_EQ(ReplayFile::inputLine(open, digest), "41 open 7 " + digest + "\n");

    auto parsed = parseReplay(text);
    ASSERT_EQ(parsed.error, "");
    const ReplayFile& f = parsed.file;
    EXPECT_EQ(f.program, "9.9");
    EXPECT_EQ(f.seed, 4242u);
    EXPECT_EQ(f.records, records);
    ASSERT_EQ(f.inputs.size(), 4u);
    EXPECT_EQ(f.inputs[0].input.kind, Kind::Move);
    EXPECT_EQ(f.inputs[0].input.frame, 12u);
    EXPECT_EQ(f.inputs[0].input.touchId, 3);
    EXPECT_EQ(f.inputs[0].input.at.x, 123.456f);
    EXPECT_EQ(f.inputs[0].input.at.y, 0.1f);
    EXPECT_EQ(f.inputs[0].digest, digest);
    EXPECT_EQ(f.inputs[0].lineNumber, 5);
    EXPECT_EQ(f.inputs[1].input.kind, Kind::Background);
    EXPECT_EQ(f.inputs[2].input.kind, Kind::Press);
    EXPECT_EQ(f.inputs[2].input.key, undo.key);
    EXPECT_EQ(f.inputs[3].input.kind, Kind::Open);
    EXPECT_EQ(f.inputs[3].input.mode, 7);
    EXPECT_TRUE(f.hasEnd);
    EXPECT_EQ(f.endFrame, 41u);
    EXPECT_EQ(f.endDigest, "fedcba9876543210");

    // Each line break becomes \r\n and the other characters are copied. A parser that left the \r
    // in place would read the program as "9.9\r" and find 17 characters in a digest.
    std::string crlf;
    for (char c : text) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    auto fromCrlf = parseReplay(crlf);
    ASSERT_EQ(fromCrlf.error, "") << "line ends of another system";
    EXPECT_EQ(fromCrlf.file.program, "9.9");
    EXPECT_EQ(fromCrlf.file.inputs.size(), 4u);
}

// Version 2 names the seed the session dealt from; a version 1 file, from
// before there were seeds, dealt from the generator's initial state.
TEST(ReplayFile, TheHeaderNamesTheSeedOrNoneAndVersionOneHadNone) {
    struct Case {
        std::string header;
        std::optional<uint32_t> seed;
    };
    // Version 1 has no seed line and version 2 can say "seed none"; both must read as no seed. The
    // last row takes the writer's own output for an absent seed.
    const Case cases[] = {
        {header, std::nullopt},
        {"tessellon-replay 2\nprogram 0.1.0\nseed 7\nrecords {}\n", 7u},
        {"tessellon-replay 2\nprogram 0.1.0\nseed none\nrecords {}\n", std::nullopt},
        {"tessellon-replay 2\nprogram 0.1.0\nseed 4294967295\nrecords {}\n", 4294967295u},
        {ReplayFile::headerText("0.1.0", std::nullopt, nlohmann::json::object()), std::nullopt},
    };
    for (const Case& c : cases) {
        // An end line at frame 0 is enough after the header: a replay without inputs is still
        // whole.
        auto parsed = parseReplay(c.header + "end 0 " + digest + "\n");
        ASSERT_EQ(parsed.error, "") << c.header;
        EXPECT_EQ(parsed.file.seed, c.seed) << c.header;
    }
}

TEST(ReplayFile, ACutSessionKeepsItsWholeLinesAndDropsATornLast) {
    std::string text = header + "# a note\n\n5 down 10 20 0 " + digest + "\n9 up 10 20 0 " + digest;
    auto whole = parseReplay(text + "\n");
    ASSERT_EQ(whole.error, "");
    EXPECT_FALSE(whole.file.hasEnd);
    EXPECT_EQ(whole.file.inputs.size(), 2u);
    // 0 stands for no torn line, as real lines count from 1.
    EXPECT_EQ(whole.file.tornLine, 0);

    // Five characters less leave the last digest with 11 of its 16 digits and no line break. The
    // up line is dropped without an error, one input remains, and tornLine says 7.
    auto torn = parseReplay(text.substr(0, text.size() - 5));
    ASSERT_EQ(torn.error, "");
    EXPECT_EQ(torn.file.inputs.size(), 1u);
    EXPECT_EQ(torn.file.tornLine, 7);

    auto unbroken = parseReplay(text);
    ASSERT_EQ(unbroken.error, "") << "a whole last line needs no line break";
    EXPECT_EQ(unbroken.file.inputs.size(), 2u);
}

TEST(ReplayFile, WhatIsNotAWholeReplaySaysWhy) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    // The digest and line break that close a whole line. With it, "7 down 1 2" is refused because
    // its ID is absent and not because its digest is.
    const std::string in = " " + digest + "\n";
    // Limits are tried one step outside: 100001 for a coordinate, 1001 and -1 for an ID,
    // 4294967296 for a seed. nan has its own row because it compares false with every number, so a
    // check that only asks whether a value is too small or too large would let it through.
    const Case cases[] = {
        {"", "not a replay"},
        {"\x89PNG\r\n", "not a replay"},
        {"frames 10\ndump\n", "not a replay"},
        {"tessellon-replay\n", "not a replay"},
        {"tessellon-replay 4\nprogram 0.1.0\nseed none\nrecords {}\n", "format version 4"},
        {"tessellon-replay 0\nprogram 0.1.0\nrecords {}\n", "format version 0"},
        {"tessellon-replay 2\nprogram 0.1.0\nrecords {}\n", "line 3: the header needs \"seed"},
        {"tessellon-replay 2\nprogram 0.1.0\nseed -1\nrecords {}\n", "line 3: the seed is '-1'"},
        {"tessellon-replay 2\nprogram 0.1.0\nseed 4294967296\nrecords {}\n", "the seed is"},
        {"tessellon-replay 2\nprogram 0.1.0\nseed 7 8\nrecords {}\n", "the seed is '7 8'"},
        {"tessellon-replay one\n", "format version one"},
        {"tessellon-replay 1\n", "line 2: the header needs \"program VERSION\""},
        {"tessellon-replay 1\nrecords {}\n", "line 2: the header needs \"program VERSION\""},
        {"tessellon-replay 1\nprogram 0.1.0\n0 key" + in, "line 3: the header needs \"records"},
        {"tessellon-replay 1\nprogram 0.1.0\nrecords {\"aaa0\":\n", "line 3: the records are not"},
        {"tessellon-replay 1\nprogram 0.1.0\nrecords [1]\n", "line 3: the records are not"},
        {header + "x key" + in, "line 4: 'x' is not a frame number"},
        {header + "-1 key" + in, "line 4: '-1' is not a frame number"},
        {header + "7\n", "line 4: an input needs a kind"},
        {header + "7 tap 1 2 0" + in, "line 4: unknown input 'tap'"},
        {header + "7 key 1 2 0" + in, "line 4: key takes a DIGEST"},
        {header + "7 down 1 2" + in, "line 4: down takes X Y ID DIGEST"},
        {header + "7 down 1 nan 0" + in, "X and Y from -100000 to 100000"},
        {header + "7 move 100001 2 0" + in, "X and Y from -100000 to 100000"},
        {header + "7 up 1 2 1001" + in, "an ID from 0 to 1000"},
        {header + "7 up 1 2 -1" + in, "an ID from 0 to 1000"},
        {header + "7 press" + in, "line 4: press takes KEY DIGEST"},
        {header + "7 press Escape" + in, "line 4: 'Escape' is not a key the game hears"},
        {header + "7 press Nope" + in, "line 4: 'Nope' is not a key the game hears"},
        // Only version 3 knows open, and only a row of the table of modes.
        {header + "7 open 7" + in, "line 4: unknown input 'open'"},
        {header2 + "7 open 7" + in, "line 5: unknown input 'open'"},
        {header3 + "7 open" + in, "line 5: open takes MODE DIGEST"},
        {header3 + "7 open -1" + in, "the number of a mode from 0 to"},
        {header3 + "7 open 99" + in, "the number of a mode from 0 to"},
        {header3 + "7 open x" + in, "the number of a mode from 0 to"},
        {header + "7 key 0123\n", "'0123' is not a digest"},
        {header + "7 key 0123456789ABCDEF\n", "is not a digest"},
        {header + "7 key" + in + "6 key" + in, "line 5: frame 6 comes after frame 7"},
        {header + "7 key" + in + "end 6" + in, "line 5: the end at frame 6 comes before"},
        {header + "end 6\n", "end takes FRAME DIGEST"},
        {header + "end x" + in, "'x' is not a frame number"},
        {header + "end 6" + in + "7 key" + in, "line 5: nothing may follow the end line"},
        // Only a last line may be torn, and only in a session without an end.
        {header + "7 ke\n8 key" + in, "line 4: unknown input 'ke'"},
        {header + "7 key" + in + "end 7 0123\n", "line 5: '0123' is not a digest"},
    };
    for (const Case& c : cases) {
        std::string error = parseReplay(c.text).error;
        EXPECT_NE(error.find(c.mentions), std::string::npos)
            << "text: " << c.text << "\nerror: " << error;
        // Errors quote pieces of the text, such as '7 8', so this also shows that no line break
        // comes along with a quoted piece.
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

} // namespace
