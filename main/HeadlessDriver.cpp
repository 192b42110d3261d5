/*
 * Plays a text script against the running application, one command a line, and answers queries as
 * JSON. run reads a line, runLine splits it into words and runCommand picks the command; a bad
 * line ends the run at once. Touches, app switches and opened modes become a SessionInput and pass
 * through deliver, which records them when a recorder is set and then hands them to the app.
 * Frames advance only on a frames or tap command. Stop signals and the Director's end are checked
 * between lines and between frames, so a long script can be cut short.
 */
#include "main/HeadlessDriver.h"

#include "app/ControlData.h"
#include "engine/base/FloatChars.h"
#include "engine/base/ShortText.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Journal.h"
#include "engine/core/Platform.h"
#include "engine/core/RecordKeeping.h"
#include "engine/core/RenderQueue.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "frame/SceneRoutes.h"
#include "main/ReplayRecorder.h"
#include "main/SessionInput.h"
#include "main/StopSignals.h"
#include "platform/sdl/SdlKeys.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

namespace tessellon {

namespace {

using nlohmann::json;

constexpr float maxCoordinate = 100000.0f;

bool parseFloat(const std::string& text, float& out) {
    auto [end, ec] = engine::floatFromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseDouble(const std::string& text, double& out) {
    auto [end, ec] = engine::floatFromChars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The whole word must be the number: "12x" stops at the x, so end falls short and the result is
// false. A value too large for a long fails through ec.
bool parseLong(const std::string& text, long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The line without its comment, split at blanks; `rest` gets what follows
// the third word verbatim (a string value may hold blanks).
std::vector<std::string> tokenize(const std::string& line, std::string& rest) {
    // The cut is made before splitting, so a # ends the line even inside a string value: "set k
    // string a#b" stores "a". Without a #, find gives npos and substr takes the whole line.
    std::string text = line.substr(0, line.find('#'));
    std::vector<std::string> words;
    size_t i = 0;
    rest.clear();
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        if (i >= text.size()) {
            break;
        }
        // True just once, at the start of the fourth word. For "set k string a  b" rest becomes "a
        // b" with both blanks, while words goes on to hold a and b separately.
        if (words.size() == 3) {
            size_t end = text.find_last_not_of(" \t\r\n");
            rest = text.substr(i, end + 1 - i);
        }
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
        }
        words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Ended means that nothing at all was read; a last line without a line break still counts as
// Whole.
enum class LineRead { Whole, TooLong, Ended };

// The next line of `in` without its line break, at most `maxLineBytes` of
// it: a line of megabytes is a bad line, never a reason to run out of memory.
LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    bool any = false;
    for (;;) {
        // Kept as an int, so that a byte of 0xFF stays distinct from the end of input. A stream
        // without a buffer reads as ended.
        const int c = buffer ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (c == std::char_traits<char>::eof()) {
            in.setstate(std::ios::eofbit);
            return any ? LineRead::Whole : LineRead::Ended;
        }
        any = true;
        if (c == '\n') {
            return LineRead::Whole;
        }
        // Tested after the line break and before the append, so a line of exactly maxLineBytes
        // passes and one byte more is refused. The remainder of such a line stays unread, which is
        // harmless as run stops there.
        if (line.size() == HeadlessDriver::maxLineBytes) {
            return LineRead::TooLong;
        }
        line += static_cast<char>(c);
    }
}

} // namespace

HeadlessDriver::HeadlessDriver(engine::Application& app, std::ostream& out, std::ostream& err)
    : app_(app), out_(out), err_(err) {}

int HeadlessDriver::run(std::istream& in) {
    std::string line;
    int number = 0;
    // The stop conditions come before readLine, so after quit no further line is taken from the
    // input and the driver does not wait for one.
    for (LineRead read; !finished_ && !StopSignals::received() &&
                        (read = readLine(in, line)) != LineRead::Ended;) {
        ++number;
        if (read == LineRead::TooLong) {
            fail(number, "longer than " + std::to_string(maxLineBytes) + " bytes");
            return exitBadScript;
        }
        if (!runLine(line, number)) {
            return exitBadScript;
        }
        if (engine::Director::getInstance()->isEnded()) {
            finished_ = true;
        }
    }
    // A signal that came while a line was read ends the input early; that
    // is a stop, not the end of the script.
    if (int signal = StopSignals::received()) {
        // A stop in good order, as when a window closes.
        app_.applicationWillTerminate();
        // The shell's convention for a run ended by a signal: number 15 gives 143. It takes
        // precedence over exitOk even when the script had already finished.
        return 128 + signal;
    }
    return exitOk;
}

// Always returns false, so that a command can report its error and stop the script in a single
// return statement.
bool HeadlessDriver::fail(int lineNumber, const std::string& what) {
    // Nothing a broken script goes on to cause may reach the player's records.
    engine::UserDefault::getInstance()->setWritesBlocked(true);
    err_ << "line " << lineNumber << ": " << engine::shortText(what) << std::endl;
    return false;
}

bool HeadlessDriver::runLine(const std::string& line, int lineNumber) {
    std::string rest;
    Args args = tokenize(line, rest);
    // A blank line or one with only a comment succeeds without doing anything, though run has
    // counted it, so error messages match the script's own line numbers. The return also
    // guarantees runCommand a first word.
    if (args.empty()) {
        return true;
    }
    return runCommand(args, rest, lineNumber);
}

bool HeadlessDriver::runCommand(const Args& args, const std::string& rest, int lineNumber) {
    const std::string& cmd = args[0];
    // The count n includes the command word itself, so "frames" asks for 2 and the message speaks
    // of 1 argument. It has to pass before args[1] is read.
    auto expectCount = [&](size_t n) {
        if (args.size() != n) {
            fail(lineNumber, cmd + " takes " + std::to_string(n - 1) + " argument" +
                                 (n == 2 ? "" : "s") + ", got " + std::to_string(args.size() - 1));
            return false;
        }
        return true;
    };
    if (cmd == "frames") {
        long n = 0;
        if (!expectCount(2)) {
            return false;
        }
        if (!parseLong(args[1], n) || n < 0 || n > frameLimit_) {
            return fail(lineNumber, "frames needs a count from 0 to " +
                                        std::to_string(frameLimit_) + ", got '" + args[1] + "'");
        }
        stepFrames(n);
    } else if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "tap") {
        return touchCommand(args, lineNumber);
    } else if (cmd == "key" || cmd == "background" || cmd == "foreground") {
        if (!expectCount(1)) {
            return false;
        }
        SessionInput input;
        // The dereference relies on SessionInput knowing each word accepted by this branch; a word
        // added to the condition needs a kind of that name too.
        input.kind = *SessionInput::kindNamed(cmd);
        deliver(input);
    } else if (cmd == "press") {
        return pressCommand(args, lineNumber);
    } else if (cmd == "open") {
        return openCommand(args, lineNumber);
    } else if (cmd == "dump") {
        if (!expectCount(1)) {
            return false;
        }
        dump();
    } else if (cmd == "events") {
        if (!expectCount(1)) {
            return false;
        }
        events();
    } else if (cmd == "store") {
        if (!expectCount(2)) {
            return false;
        }
        json value = engine::UserDefault::getInstance()->getValueForKey(args[1]);
        json answer = {{"type", "store"}, {"key", args[1]}};
        // A null from the store is answered with null for both fields, so asking for such a key
        // does not stop the script.
        answer["valueType"] = value.is_null() ? json() : value["type"];
        answer["value"] = value.is_null() ? json() : value["value"];
        writeJson(answer);
    } else if (cmd == "set") {
        return setCommand(args, rest, lineNumber);
    } else if (cmd == "screenshot") {
        if (!expectCount(2)) {
            return false;
        }
        engine::Director* director = engine::Director::getInstance();
        engine::RenderQueue queue;
        // Draws the present state into a queue of its own, without calling stepFrames. A missing
        // view or a failed save shows as "ok": false in the answer, and the script goes on.
        director->drawScene(queue);
        engine::GLView* view = director->getOpenGLView();
        bool ok = view && engine::platform().saveScreenshot(queue, *view, args[1]);
        writeJson({{"type", "screenshot"}, {"file", args[1]}, {"ok", ok}});
    } else if (cmd == "quit") {
        if (!expectCount(1)) {
            return false;
        }
        finished_ = true;
    } else {
        return fail(lineNumber, "unknown command '" + cmd + "'");
    }
    return true;
}

bool HeadlessDriver::openCommand(const Args& args, int lineNumber) {
    long mode = 0;
    if (args.size() != 2 || !parseLong(args[1], mode)) {
        return fail(lineNumber, "open takes a mode's number");
    }
    // The range is tested while mode is still a long, so a huge number cannot be cut down by the
    // cast into a valid one, and anyMode is asked only about numbers within the table.
    if (mode < 0 || mode >= SceneRoutes::kAllModeCount ||
        !SceneRoutes::anyMode(static_cast<int>(mode))) {
        return fail(lineNumber, "open: no mode " + args[1] + " with a scene");
    }
    SessionInput input;
    input.kind = SessionInput::Kind::Open;
    input.mode = static_cast<int>(mode);
    deliver(input);
    return true;
}

bool HeadlessDriver::touchCommand(const Args& args, int lineNumber) {
    const std::string& cmd = args[0];
    // A touch of the mouse ends in "mouse" (its moves and up need not say it).
    const bool mouse = args.size() > 3 && args.back() == "mouse";
    // Words without the mouse marker: "down 10 20 5 mouse" has five, so count is 4 and the ID is
    // 5, while "down 10 20 mouse" gives 3 and leaves the ID at 0. In "down 10 mouse" the last word
    // is taken for Y and refused.
    const size_t count = args.size() - (mouse ? 1 : 0);
    if (count != 3 && count != 4) {
        return fail(lineNumber, cmd + " takes X Y [ID] [mouse]");
    }
    float x = 0, y = 0;
    long id = 0;
    // Scenes turn a touch into board cells with integer casts: a NaN, an
    // infinity or a huge value would make those undefined.
    auto coordinate = [](const std::string& text, float& out) {
        // A NaN compares false with everything, so writing the test as <= refuses it together with
        // the values out of range.
        return parseFloat(text, out) && std::fabs(out) <= maxCoordinate;
    };
    if (!coordinate(args[1], x) || !coordinate(args[2], y)) {
        return fail(lineNumber, cmd + " needs numbers for X and Y from -100000 to 100000");
    }
    if (count == 4 && (!parseLong(args[3], id) || id < 0 || id > 1000)) {
        return fail(lineNumber, cmd + " needs a touch ID from 0 to 1000, got '" + args[3] + "'");
    }
    SessionInput input;
    input.touchId = static_cast<int>(id);
    input.mouse = mouse;
    input.at = engine::Vec2(x, y);
    // Down and up share one input, hence the same ID, place and mouse flag. The frame between them
    // lets the scene run once with the touch held; no frame follows the up, so its effects on
    // later frames need a frames command.
    if (cmd == "tap") {
        input.kind = SessionInput::Kind::Down;
        deliver(input);
        stepFrames(1);
        input.kind = SessionInput::Kind::Up;
    } else {
        input.kind = *SessionInput::kindNamed(cmd);
    }
    deliver(input);
    return true;
}

bool HeadlessDriver::pressCommand(const Args& args, int lineNumber) {
    if (args.size() < 2) {
        return fail(lineNumber, "press takes a KEY (its SDL name, such as Return, Up or Ctrl+Z)");
    }
    // A few SDL names hold a blank ("Keypad Enter").
    std::string name = args[1];
    // The words are joined by single blanks, so "press Keypad   Enter" still finds "Keypad Enter".
    for (size_t i = 2; i < args.size(); ++i) {
        name += " " + args[i];
    }
    std::optional<backend::NamedKey> named = backend::keyNamed(name);
    if (!named) {
        return fail(lineNumber, "press needs a key SDL knows by name, got '" + name + "'");
    }
    // What the window would make of the key going down and coming up.
    engine::InputEvent event;
    if (backend::keyDownEvent(named->key, named->mod, false, event)) {
        // Only a KeyPress has a SessionInput form here; an event of another kind goes straight to
        // the app and does not pass the recorder.
        if (event.kind == engine::InputEvent::Kind::KeyPress) {
            SessionInput input;
            input.kind = SessionInput::Kind::Press;
            input.key = event.key;
            deliver(input);
        } else {
            app_.handleEvent(event);
        }
    }
    // The key going down may already have ended the game, and then its release is dropped. event
    // is reused, so its kind is looked at only after keyUpEvent has returned true.
    if (!engine::Director::getInstance()->isEnded() && backend::keyUpEvent(named->key, event) &&
        event.kind == engine::InputEvent::Kind::BackKey) {
        SessionInput input;
        input.kind = SessionInput::Kind::Key;
        deliver(input);
    }
    return true;
}

// Recording comes first, so an input is noted before the app acts on it, even if it ends the game.
void HeadlessDriver::deliver(const SessionInput& input) {
    if (recorder_) {
        recorder_->record(input);
    }
    input.deliver(app_);
}

bool HeadlessDriver::setCommand(const Args& args, const std::string& rest, int lineNumber) {
    // At least one word of value is required, so a string cannot be set to empty this way. The
    // check also covers the args[3] reads below.
    if (args.size() < 4) {
        return fail(lineNumber, "set takes KEY int|bool|float|double|string VALUE");
    }
    if (recorder_) {
        return fail(lineNumber, "set cannot be recorded: a replay starts from the records the "
                                "session started with (set them in a run of their own first)");
    }
    const std::string& key = args[1];
    const std::string& type = args[2];
    engine::UserDefault* store = engine::UserDefault::getInstance();
    // Handled before the exact count is checked, since a string may span several words; rest keeps
    // its inner blanks, which args has lost.
    if (type == "string") {
        store->setStringForKey(key, rest);
    } else if (args.size() != 4) {
        return fail(lineNumber, "set " + type + " takes one value");
    } else if (type == "int") {
        long v = 0;
        // Read as a long and checked before the cast, so 3000000000 is refused rather than wrapped
        // to a negative number.
        if (!parseLong(args[3], v) || v < INT32_MIN || v > INT32_MAX) {
            return fail(lineNumber, "set int needs a whole number, got '" + args[3] + "'");
        }
        store->setIntegerForKey(key, static_cast<int>(v));
    } else if (type == "bool") {
        if (args[3] != "true" && args[3] != "false") {
            return fail(lineNumber, "set bool needs true or false, got '" + args[3] + "'");
        }
        store->setBoolForKey(key, args[3] == "true");
    } else if (type == "float") {
        float v = 0;
        if (!parseFloat(args[3], v)) {
            return fail(lineNumber, "set float needs a number, got '" + args[3] + "'");
        }
        store->setFloatForKey(key, v);
    } else if (type == "double") {
        double v = 0;
        if (!parseDouble(args[3], v)) {
            return fail(lineNumber, "set double needs a number, got '" + args[3] + "'");
        }
        store->setDoubleForKey(key, v);
    } else {
        return fail(lineNumber,
                    "set needs a type of int, bool, float, double or string, got '" + type + "'");
    }
    // Reached only when a value was set. Flushing after each command puts it ahead of a later bad
    // line, which would block writes.
    store->flush();
    return true;
}

// Writes each answer on a line of its own: the indent of -1 keeps the JSON compact, and endl
// flushes, so a program driving this one through a pipe can read the answer before sending its
// next command.
void HeadlessDriver::writeJson(const nlohmann::json& answer) {
    // Node texts and store values may hold bytes that are not UTF-8; they are
    // shown with replacement characters rather than ending the run.
    out_ << answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
}

void HeadlessDriver::stepFrames(long count) {
    engine::Director* director = engine::Director::getInstance();
    // Every frame gets the same nominal interval instead of measured time, so the speed of the
    // machine does not change a run. At an interval of 1/60 second, "frames 120" plays two
    // seconds.
    auto dt = static_cast<float>(director->getAnimationInterval());
    // May stop short of count without reporting it; run notices the Director's end or the signal
    // once the command returns.
    for (long i = 0; i < count && !director->isEnded() && !StopSignals::received(); ++i) {
        director->mainLoop(dt);
    }
}

void HeadlessDriver::dump() {
    engine::Director* director = engine::Director::getInstance();
    json answer = {{"type", "dump"}, {"frame", director->getTotalFrames()}};
    engine::Scene* scene = director->getRunningScene();
    // Without a scene or a main layer the dump is still written: layer is null, state stays an
    // empty object, and tree is null only when there is no scene.
    engine::Node* layer = scene ? scene->getMainLayer() : nullptr;
    answer["layer"] = layer ? json(layer->getClassName()) : json();
    json state = json::object();
    if (layer) {
        layer->dumpState(state);
    }
    answer["state"] = std::move(state);
    answer["tree"] = scene ? scene->describeTree() : json();
    const std::string& notice = engine::RecordKeeping::notice();
    answer["records"] = {{"kept", notice.empty()},
                         {"notice", notice.empty() ? json() : json(notice)}};
    writeJson(answer);
}

void HeadlessDriver::events() {
    // Starts as an array, so that an empty journal answers with [] rather than null. The entries
    // are moved into it, not copied.
    json list = json::array();
    for (json& e : engine::Journal::take()) {
        list.push_back(std::move(e));
    }
    writeJson({{"type", "events"}, {"events", std::move(list)}});
}

} // namespace tessellon
