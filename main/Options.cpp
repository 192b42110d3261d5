#include "main/Options.h"

#include <charconv>

namespace tessellon {

namespace {

bool parsePositive(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out > 0 && out <= 16384;
}

// "WxH" with two positive whole numbers.
bool parseWindowSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    return x != std::string::npos && parsePositive(text.substr(0, x), w) &&
           parsePositive(text.substr(x + 1), h);
}

} // namespace

const char* usageText() {
    return "usage: tessellon [options]\n"
           "  --help              show this help and exit\n"
           "  --version           show the version and exit\n"
           "  --data-dir DIR      keep the stored records in DIR\n"
           "                      (default: the per-user data directory)\n"
           "  --window WxH        open a window of W x H pixels\n"
           "  --fullscreen        start in fullscreen (F11 toggles it)\n"
           "  --renderer NAME     draw the window with software (the default) or gl\n"
           "                      (default: $TESSELLON_RENDERER, else software)\n"
           "  --headless          run without a window or sound device; read driver\n"
           "                      commands from --script, or standard input\n"
           "  --script FILE|-     driver commands from FILE, or - for standard input\n"
           "                      (implies --headless)\n"
           "  --out FILE          write the driver's JSON lines to FILE (with --headless)\n"
           "                      (default: standard output)\n";
}

ParseResult parseOptions(const std::vector<std::string>& args) {
    ParseResult r;
    Options& o = r.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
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
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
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
            if (o.renderer != "software" && o.renderer != "gl") {
                r.error = "option --renderer expects software or gl, got '" + o.renderer + "'";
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
            o.headless = true;
        } else if (a == "--out") {
            if (!value(o.out)) {
                return r;
            }
            if (o.out.empty()) {
                r.error = "option --out needs a file";
                return r;
            }
        } else {
            r.error = "unknown option '" + a + "'";
            return r;
        }
    }
    if (o.headless && o.fullscreen) {
        r.error = "options --headless and --fullscreen cannot be combined";
    } else if (o.headless && o.renderer == "gl") {
        // Screenshots must come from the drawing code of a software window.
        r.error = "option --renderer gl needs a window, not --headless";
    } else if (!o.out.empty() && !o.headless) {
        // A window prints no driver answers: the file would stay empty.
        r.error = "option --out needs --headless or --script";
    }
    return r;
}

} // namespace tessellon
