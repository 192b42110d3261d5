/*
 * Turns the command line into an Options value or one line of error text, and holds the table from
 * which the usage text is laid out. parseOptions walks the arguments from left to right, checks
 * values as it reads them and stops at the first bad one. Apart from the clash of --tips with
 * --no-tips, rules between options wait until the loop is done, so they hold in whatever order the
 * options came. The parser does not consult the table: a new option needs a branch in parseOptions
 * and an entry in optionHelp().
 */
#include "main/Options.h"

#include "main/SeedNumber.h"

#include <algorithm>
#include <charconv>

namespace tessellon {

namespace {

// Takes the whole text or nothing: "", "12a", "+5" and a number too large for an int all fail, and
// the range is 1 to 16384. `out` may have been written even when the answer is false ("0" stores
// 0), so a caller must not use it then.
bool parsePositive(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0 && out <= 16384;
}

// "WxH" with two positive whole numbers.
bool parseWindowSize(const std::string& text, int& w, int& h) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
    // height and fails. The width may already be stored when the height turns out bad;
    // parseOptions reports an error in that case.
    size_t x = text.find('x');
    return x != std::string::npos && parsePositive(text.substr(0, x), w) &&
           parsePositive(text.substr(x + 1), h);
}

// A replay runs from its own records, in a directory of its own, and takes
// no input but its file.
std::string replayConflict(const Options& o) {
    // Called only when --replay was given. The first conflict found is the one reported, and an
    // empty string means there is none. A plain --headless is no conflict, since a replay can run
    // without a window.
    if (!o.script.empty()) {
        return "options --replay and --script cannot be combined";
    }
    if (!o.dataDir.empty()) {
        return "option --data-dir cannot be combined with --replay: a replay keeps its records "
               "in a fresh directory of its own";
    }
    if (o.seed) {
        return "option --seed cannot be combined with --replay: a replay deals from the seed "
               "it was recorded with";
    }
    return "";
}

} // namespace

const std::vector<OptionHelp>& optionHelp() {
    // Built at the first call and kept for the rest of the run, so callers may hold the reference.
    // The strings are literals, and the order of the entries is the order in both the usage text
    // and the manual page.
    static const std::vector<OptionHelp> options{
        {"--help", "", {"show this help and exit"}},
        {"--version", "", {"show the version and exit"}},
        {"--data-dir",
         "DIR",
         {"keep the stored records in DIR", "(default: the per-user data directory)"}},
        {"--window", "WxH", {"open a window of W x H pixels"}},
        {"--fullscreen", "", {"start in fullscreen (F11 toggles it)"}},
        {"--renderer",
         "NAME",
         {"draw the window with software (the default) or gl",
          "(default: $TESSELLON_RENDERER, else software)"}},
        {"--seed",
         "N",
         {"deal from seed N, 0 to 4294967295: the same N deals", "the same games",
          "(default: a new seed at each start, logged as \"seed N\";",
          "with --headless, the generator's fixed start)"}},
        {"--headless",
         "",
         {"run without a window or sound device; read driver",
          "commands from --script, or standard input"}},
        {"--script",
         "FILE|-",
         {"driver commands from FILE, or - for standard input", "(implies --headless)"}},
        {"--out",
         "FILE",
         {"write the driver's JSON lines to FILE (with --headless)", "(default: standard output)"}},
        {"--tips",
         "",
         {"show each mode's rules card before its first game,",
          "from the pause panel's help button and with F1",
          "(the default in a window, unless --record or --replay)"}},
        {"--no-tips", "", {"show no rules cards (the default with --headless)"}},
        {"--record", "FILE", {"write the session to FILE as a replay"}},
        {"--replay",
         "FILE",
         {"play the replay in FILE again and check that it arrives",
          "where it was recorded (Space pauses, Right speeds up;",
          "with --headless as fast as possible, --out for dumps;",
          "with --record, write it again with this program's digests)"}},
    };
    return options;
}

const std::string& usageText() {
    // Laid out once, at the first call; later calls return the same string.
    static const std::string text = [] {
        constexpr size_t kColumn = 22;
        std::string usage = "usage: tessellon [options]\n";
        for (const OptionHelp& option : optionHelp()) {
            std::string head = std::string("  ") + option.name;
            if (*option.argument) {
                head += std::string(" ") + option.argument;
            }
            for (const char* line : option.lines) {
                // Pads the head to the column where descriptions start, or by one blank if the
                // head is already that wide. "  --help" has 8 characters and gets 14 blanks, while
                // a head of 25 would end at 26 rather than run into its text.
                head.resize(std::max(head.size() + 1, kColumn), ' ');
                usage += head + line + "\n";
                // With the head emptied, the next line of the same option is indented by 22 blanks
                // and lines up under the first.
                head.clear();
            }
        }
        return usage;
    }();
    return text;
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves i on, so `a` still names the option, not its value, in the
        // messages below.
        const std::string& a = args[i];
        // Takes the next argument whatever it looks like, so "--data-dir --help" names a directory
        // called "--help". It steps i past the value, which keeps the loop from reading it as an
        // option of its own.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                r.error = "option " + a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            // The loop goes on after --help and --version, so a bad argument further along still
            // makes the command line an error.
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--tips" || a == "--no-tips") {
            const bool on = a == "--tips";
            // Giving the same one twice is fine; only the opposite choice is refused. Other
            // options given twice keep the last value.
            if (o.tips && *o.tips != on) {
                r.error = "options --tips and --no-tips cannot be combined";
                return r;
            }
            o.tips = on;
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) {
                return r;
            }
            if (o.dataDir.empty()) {
                r.error = "option --data-dir needs a directory";
                return r;
            }
        } else if (a == "--window") {
            if (!value(v)) {
                return r;
            }
            if (!parseWindowSize(v, o.windowWidth, o.windowHeight)) {
                r.error = "option --window expects WxH in pixels, got '" + v + "'";
                return r;
            }
        } else if (a == "--renderer") {
            if (!value(o.renderer)) {
                return r;
            }
            // An empty value is refused here too, so an empty renderer in the result can only mean
            // that the option was not given.
            if (o.renderer != "software" && o.renderer != "gl") {
                r.error = "option --renderer expects software or gl, got '" + o.renderer + "'";
                return r;
            }
        } else if (a == "--seed") {
            if (!value(v)) {
                return r;
            }
            o.seed = parseSeedNumber(v);
            // No value stands for a bad number here, which is why seed 0 is accepted: the test
            // asks whether there is a number, not whether it is zero.
            if (!o.seed) {
                r.error =
                    "option --seed expects a whole number from 0 to 4294967295, got '" + v + "'";
                return r;
            }
        } else if (a == "--script") {
            if (!value(o.script)) {
                return r;
            }
            if (o.script.empty()) {
                r.error = "option --script needs a file, or - for standard input";
                return r;
            }
            // Set here so that the checks after the loop treat --script just like --headless,
            // --out among them.
            o.headless = true;
        } else if (a == "--out") {
            if (!value(o.out)) {
                return r;
            }
            if (o.out.empty()) {
                r.error = "option --out needs a file";
                return r;
            }
        } else if (a == "--record" || a == "--replay") {
            // Both options store a file name under the same rules, so the reference picks the
            // field and one branch serves both.
            std::string& file = a == "--record" ? o.record : o.replay;
            if (!value(file)) {
                return r;
            }
            if (file.empty()) {
                r.error = "option " + a + " needs a file";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    // Runs before the checks below, so a conflict with --replay is reported ahead of any other
    // pair.
    if (!o.replay.empty()) {
        r.error = replayConflict(o);
        if (!r.error.empty()) {
            return r;
        }
    }
    // Only an explicit --tips is a conflict. With neither option given, value_or(false) lets a
    // recording through, and tipsOn() then answers no for it.
    if (o.tips.value_or(false) && (!o.record.empty() || !o.replay.empty())) {
        // A card holds the game for as long as it shows: a session with
        // cards could not be replayed as it was played.
        r.error = "option --tips cannot be combined with --record or --replay";
    } else if (o.headless && o.fullscreen) {
        // From here on the chain reports at most one error, the first that applies.
        r.error = "options --headless and --fullscreen cannot be combined";
    } else if (o.headless && o.renderer == "gl") {
        // Screenshots must come from the drawing code of a software window.
        r.error = "option --renderer gl needs a window, not --headless";
    } else if (!o.out.empty() && !o.headless) {
        // A window prints no driver answers: the file would stay empty.
        r.error = "option --out needs --headless or --script";
    }
    // On an error the options hold whatever was read up to that point, so the caller has to look
    // at `error` first.
    return r;
}

} // namespace tessellon
