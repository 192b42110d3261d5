/*
 * Writes and reads the text form of a recorded session: a header, one line for each input with its
 * frame and digest, and an end line. headerText, inputLine and endLine produce the pieces;
 * parseReplay reads the header itself and hands the later statements to a BodyParser in file
 * order. Writer and parser must agree on the order and number of words, so a change in one needs
 * the same change in the other. Older format versions are still read, and a last line cut off in
 * the middle of a write is noted rather than treated as damage.
 */
#include "main/ReplayFile.h"

#include "app/ModeTable.h"
#include "engine/base/FloatChars.h"
#include "engine/base/ShortText.h"
#include "engine/core/BoundedJson.h"
#include "main/SeedNumber.h"
#include "platform/sdl/SdlKeys.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <type_traits>

namespace tessellon {

namespace {

using nlohmann::json;

// The driver's bounds: scenes turn touches into cells with integer casts.
constexpr float maxCoordinate = 100000.0f;
// The message for a bad ID spells out 1000 as text, as the one for coordinates does its bound, so
// a new limit has to be changed there as well.
constexpr int maxTouchId = 1000;
// Shared by inputLine and the parser, so both sides use the same word.
constexpr const char* kMouseWord = "mouse";

// Runs of blanks count as one and blanks at the ends vanish, so a word is never empty; a line of
// blanks gives an empty list.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) {
        out.push_back(w);
    }
    return out;
}

// "Whole" means the whole text, not a whole number: "12a" and "" fail, as does an integer out of
// range or, for an unsigned type, "-1". `out` may be changed on failure ("12a" can leave 12), so
// callers drop it.
template <typename T> bool parseWhole(const std::string& text, T& out) {
    const char* first = text.data();
    const char* last = first + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>) {
        read = engine::floatFromChars(first, last, out);
    } else {
        read = std::from_chars(first, last, out);
    }
    return read.ec == std::errc() && read.ptr == last;
}

bool parseCoordinate(const std::string& text, float& out) {
    // Written as "at most the bound", this also refuses infinity and NaN, since a comparison with
    // NaN is false.
    return parseWhole(text, out) && std::fabs(out) <= maxCoordinate;
}

// Exactly 16 digits, lower case only: "0123456789abcdef" passes, the same text in capitals does
// not.
bool isDigest(const std::string& text) {
    if (text.size() != 16) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string floatText(float v) {
    char buffer[32];
    auto [end, ec] = engine::floatToChars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// A key press of the game by its name ("Ctrl+Z"), as inputLine writes it.
std::optional<engine::KeyPress> gamePressNamed(const std::string& name) {
    // Two lookups, and either may fail: the name must be a known key, and that key must be one the
    // game has a code for. An unknown name never reaches the second lookup.
    std::optional<backend::NamedKey> named = backend::keyNamed(name);
    std::optional<engine::KeyCode> key = named ? backend::gameKeyOf(named->key) : std::nullopt;
    if (!key) {
        return std::nullopt;
    }
    return engine::KeyPress{*key, backend::gameModifiersOf(named->mod)};
}

// Reads the statements after the header into `file`; an error names the line.
class BodyParser {
public:
    // Keeps a reference, so the file must outlive the parser. One parser serves one replay and is
    // fed its lines in order, since it remembers the last frame and whether the end was seen.
    BodyParser(ReplayFile& file, int version) : file_(file), version_(version) {}

    // One line that is neither blank nor a comment.
    std::string parse(const std::string& line, int number) {
        // Returns an empty string when the line was good and otherwise the reason, without the
        // line number, which the caller adds. A touch line reads FRAME KIND X Y ID DIGEST.
        std::vector<std::string> w = words(line);
        // The caller skips lines of spaces, tabs and carriage returns, but the stream may count
        // other characters as blanks; without this check w[0] would not exist.
        if (w.empty()) {
            return "a line of nothing but blanks of another kind";
        }
        // Blank lines and comments after the end are still fine, because the caller passes over
        // them.
        if (file_.hasEnd) {
            return "nothing may follow the end line";
        }
        if (w[0] == "end") {
            return parseEnd(w);
        }
        uint64_t frame = 0;
        if (!parseWhole(w[0], frame)) {
            return "'" + w[0] + "' is not a frame number or 'end'";
        }
        // An equal frame is allowed: several inputs may fall in one frame, and they keep their
        // order in the file. This check has to come before tooFar, which subtracts the two.
        if (frame < lastFrame_) {
            return "frame " + w[0] + " comes after frame " + std::to_string(lastFrame_);
        }
        if (std::string why = tooFar(frame); !why.empty()) {
            return why;
        }
        if (w.size() < 2) {
            return "an input needs a kind after its frame";
        }
        std::optional<SessionInput::Kind> kind = SessionInput::kindNamed(w[1]);
        // Versions 1 and 2 knew no open.
        if (!kind || (*kind == SessionInput::Kind::Open && version_ < 3)) {
            return "unknown input '" + w[1] + "'";
        }
        ReplayInput r;
        r.input.kind = *kind;
        r.input.frame = frame;
        r.lineNumber = number;
        const bool isPress = *kind == SessionInput::Kind::Press;
        const bool isDown = *kind == SessionInput::Kind::Down;
        const bool isOpen = *kind == SessionInput::Kind::Open;
        // A down the mouse made says so before its digest.
        r.input.mouse = isDown && w.size() == 7 && w[5] == kMouseWord;
        // The count includes the frame, the kind and the digest: 6 words for a touch, 7 for a
        // mouse down, 4 for a press or an open, 3 for the rest. A down with seven words but
        // something else in sixth place leaves `mouse` false, so 6 are expected and the line is
        // refused.
        size_t expected = r.input.isTouch() ? (r.input.mouse ? 7 : 6) : isPress || isOpen ? 4 : 3;
        // Once this has passed, the indexes used below exist for their kind.
        if (w.size() != expected) {
            return std::string(SessionInput::name(*kind)) + " takes " +
                   (isDown              ? "X Y ID DIGEST (the mouse's: X Y ID mouse DIGEST)"
                    : r.input.isTouch() ? "X Y ID DIGEST"
                    : isPress           ? "KEY DIGEST"
                    : isOpen            ? "MODE DIGEST"
                                        : "a DIGEST") +
                   " after its frame";
        }
        if (isPress) {
            std::optional<engine::KeyPress> press = gamePressNamed(w[2]);
            if (!press) {
                return "'" + w[2] + "' is not a key the game hears";
            }
            r.input.key = *press;
        }
        if (isOpen) {
            long mode = 0;
            // Bounded by all modes, not only those on the menu, and read as a long so that the
            // range is checked before it is narrowed to int.
            if (!parseWhole(w[2], mode) || mode < 0 || mode >= modetable::kAllModeCount) {
                return "open needs the number of a mode from 0 to " +
                       std::to_string(modetable::kAllModeCount - 1) + ", got '" +
                       engine::shortText(w[2], 20) + "'";
            }
            r.input.mode = static_cast<int>(mode);
        }
        if (r.input.isTouch()) {
            long id = 0;
            if (!parseCoordinate(w[2], r.input.at.x) || !parseCoordinate(w[3], r.input.at.y)) {
                return "a touch needs X and Y from -100000 to 100000";
            }
            if (!parseWhole(w[4], id) || id < 0 || id > maxTouchId) {
                return "a touch needs an ID from 0 to 1000, got '" + w[4] + "'";
            }
            r.input.touchId = static_cast<int>(id);
        }
        // The digest comes last in every form, so one check serves all kinds.
        r.digest = w.back();
        if (!isDigest(r.digest)) {
            return "'" + r.digest + "' is not a digest (16 hexadecimal digits)";
        }
        // Nothing is stored until every check has passed. A torn last line therefore leaves the
        // inputs before it as they were, with no half-read one among them.
        lastFrame_ = frame;
        file_.inputs.push_back(std::move(r));
        return "";
    }

private:
    // A replay runs every frame up to the next input, so a frame far beyond
    // the last would keep a headless check running for hours.
    std::string tooFar(uint64_t frame) const {
        // Unsigned arithmetic: with a last frame of 100, frame 90 would wrap to a huge gap, so
        // callers first make sure that the frame is not earlier. Before the first input the gap
        // counts from frame 0.
        if (frame - lastFrame_ <= ReplayFile::maxFrameGap) {
            return "";
        }
        return "frame " + std::to_string(frame) + " is more than " +
               std::to_string(ReplayFile::maxFrameGap) + " frames after frame " +
               std::to_string(lastFrame_);
    }

    std::string parseEnd(const std::vector<std::string>& w) {
        if (w.size() != 3) {
            return "end takes FRAME DIGEST";
        }
        // Kept only once the whole line is good: a torn end line is dropped.
        uint64_t frame = 0;
        if (!parseWhole(w[1], frame)) {
            return "'" + w[1] + "' is not a frame number";
        }
        // The end may share the frame of the last input, but not come before it.
        if (frame < lastFrame_) {
            return "the end at frame " + w[1] + " comes before the last input, at frame " +
                   std::to_string(lastFrame_);
        }
        if (std::string why = tooFar(frame); !why.empty()) {
            return why;
        }
        if (!isDigest(w[2])) {
            return "'" + w[2] + "' is not a digest (16 hexadecimal digits)";
        }
        file_.endFrame = frame;
        file_.endDigest = w[2];
        // From now on parse() refuses any further statement, and parseReplay no longer excuses a
        // torn last line.
        file_.hasEnd = true;
        return "";
    }

    ReplayFile& file_;
    int version_;
    // The frame of the last accepted input, 0 before there is one; it never goes down.
    uint64_t lastFrame_ = 0;
};

// Where `line` holds a control character (a tab is a blank), or npos. The
// program writes none (JSON escapes them), not even in a line a kill tore.
size_t controlCharacterIn(const std::string& line) {
    for (size_t at = 0; at < line.size(); ++at) {
        // Where char is signed, the bytes of UTF-8 text are negative and would pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(line[at]);
        if (c < 0x20 && c != '\t') {
            return at;
        }
    }
    return std::string::npos;
}

// A '#' opens a comment only as the first character that is not blank; later in a line it belongs
// to the statement.
bool skipped(const std::string& line) {
    size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos || line[first] == '#';
}

} // namespace

std::string ReplayFile::headerText(const std::string& program, std::optional<uint32_t> seed,
                                   const json& records) {
    // The order of these lines is the order in which parseReplay asks for them. The records are
    // dumped without line breaks because the reader takes them from a single line, and bytes that
    // are not valid UTF-8 are replaced, where the default would throw. `program` must not hold a
    // line break either.
    return std::string(magic) + " " + std::to_string(formatVersion) + "\nprogram " + program +
           "\nseed " + seedText(seed) + "\nrecords " +
           records.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

// The counterpart of BodyParser::parse: the frame, the kind, the words of that kind, then the
// digest. A mouse down comes to 7 words, another touch to 6.
std::string ReplayFile::inputLine(const SessionInput& input, const std::string& digest) {
    // Appended field by field: GCC 12 at -O3 sees a false overlap in
    // " " + std::string and -Werror stops the optimised build.
    std::string line = std::to_string(input.frame);
    auto field = [&line](const std::string& text) {
        line += ' ';
        line += text;
    };
    field(SessionInput::name(input.kind));
    if (input.isTouch()) {
        field(floatText(input.at.x));
        field(floatText(input.at.y));
        field(std::to_string(input.touchId));
        // The parser accepts the extra word on a down only, so the flag is not written for other
        // touches.
        if (input.kind == SessionInput::Kind::Down && input.mouse) {
            field(kMouseWord);
        }
    } else if (input.kind == SessionInput::Kind::Press) {
        field(backend::keyPressName(input.key));
    } else if (input.kind == SessionInput::Kind::Open) {
        field(std::to_string(input.mode));
    }
    field(digest);
    line += '\n';
    return line;
}

std::string ReplayFile::endLine(uint64_t frame, const std::string& digest) {
    // Three words, the count parseEnd insists on, with the line break that marks the line as
    // completely written.
    return "end " + std::to_string(frame) + " " + digest + "\n";
}

ReplayParse parseReplay(const std::string& text) {
    ReplayParse result;
    ReplayFile& file = result.file;
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // A file that went through an editor on another system.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    // getline drops the line break, so only the text itself can tell whether the last line was
    // finished.
    const bool lastLineWhole = text.empty() || text.back() == '\n';

    // An empty text has no first line; the empty list then fails the size check below.
    std::vector<std::string> first = lines.empty() ? std::vector<std::string>() : words(lines[0]);
    if (first.size() != 2 || first[0] != ReplayFile::magic) {
        result.error = "not a replay: it does not begin with \"" + std::string(ReplayFile::magic) +
                       " " + std::to_string(ReplayFile::formatVersion) + "\"";
        return result;
    }
    int version = 0;
    if (!parseWhole(first[1], version) || version < ReplayFile::firstVersion ||
        version > ReplayFile::formatVersion) {
        result.error = "a replay of format version " + engine::shortText(first[1], 20) +
                       ", which this tessellon cannot read (it reads versions " +
                       std::to_string(ReplayFile::firstVersion) + " to " +
                       std::to_string(ReplayFile::formatVersion) + ")";
        return result;
    }
    // Turns the index, which counts from 0, into a line number from 1 and returns a copy of the
    // result. The copy still holds what was read so far, so a caller has to look at the error
    // before using the file.
    auto damaged = [&](size_t index, const std::string& why) {
        result.error =
            "damaged replay: line " + std::to_string(index + 1) + ": " + engine::shortText(why);
        return result;
    };
    // Goes through comments and the unfinished last line too, and before any statement is read, so
    // a control character counts as damage even where a torn line would be excused. The first line
    // was dealt with above.
    for (size_t at = 1; at < lines.size(); ++at) {
        if (size_t c = controlCharacterIn(lines[at]); c != std::string::npos) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02x", static_cast<unsigned char>(lines[at][c]));
            // The column counts bytes from 1, not characters.
            return damaged(at, std::string("a control character (") + code + ") at column " +
                                   std::to_string(c + 1));
        }
    }

    size_t i = 1;
    // Moves i to the next line that is neither blank nor a comment, but not past it: calling it
    // twice changes nothing, and whoever uses the line must step i on.
    auto nextStatement = [&]() {
        while (i < lines.size() && skipped(lines[i])) {
            ++i;
        }
        return i < lines.size();
    };
    // The order matters: at the end of the file lines[i] does not exist, and the first test keeps
    // it from being read. The error then names the line after the last one.
    if (!nextStatement() || lines[i].rfind("program ", 0) != 0) {
        return damaged(i, "the header needs \"program VERSION\" here");
    }
    file.program = lines[i].substr(8);
    ++i;
    // Version 1 has no seed line, so none is looked for; in such a file a seed line would fail as
    // a missing records line.
    if (version >= 2) {
        if (!nextStatement() || lines[i].rfind("seed ", 0) != 0) {
            return damaged(i, "the header needs \"seed N\" or \"seed none\" here");
        }
        const std::string seed = lines[i].substr(5);
        file.seed = parseSeedNumber(seed);
        // The parser gives no value both for a bad number and for the word that stands for no
        // seed, so the text is compared to tell them apart.
        if (!file.seed && seed != seedText(std::nullopt)) {
            return damaged(i, "the seed is '" + seed + "', not none or a number up to 4294967295");
        }
        ++i;
    }
    if (!nextStatement() || lines[i].rfind("records ", 0) != 0) {
        return damaged(i, "the header needs \"records {...}\" here");
    }
    std::string jsonError;
    file.records =
        engine::parseBoundedJson(lines[i].substr(8), engine::JsonLimits::store, jsonError);
    if (file.records.is_discarded() || !file.records.is_object()) {
        // Puts an empty object in place of the unusable value, so that the returned file holds an
        // object even on this error.
        file.records = json::object();
        return damaged(i, "the records are not a JSON object" +
                              (jsonError.empty() ? std::string() : " (" + jsonError + ")"));
    }
    ++i;

    BodyParser body(file, version);
    for (; nextStatement(); ++i) {
        // An unfinished last line that still reads as a complete statement is accepted like any
        // other; only a failure leads to the check for a torn one.
        std::string why = body.parse(lines[i], static_cast<int>(i + 1));
        if (why.empty()) {
            continue;
        }
        // The write a kill interrupted: only the very last line, and only
        // when it lacks its line break.
        if (i + 1 == lines.size() && !lastLineWhole && !file.hasEnd) {
            // Not an error: the inputs before it stand. In a file of 40 lines whose last breaks
            // off inside its digest, tornLine becomes 40 and `error` stays empty. The header gets
            // no such allowance.
            file.tornLine = static_cast<int>(i + 1);
            break;
        }
        return damaged(i, why);
    }
    // A replay without an end line also gets here with no error; hasEnd tells the caller that the
    // recording was cut short.
    return result;
}

} // namespace tessellon
