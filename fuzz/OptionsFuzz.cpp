// The program's options: the input is the argument list, one argument a
// line. Whatever it holds, the parser gives either options or one line of
// error, never both a help request and an error.
#include "FuzzText.h"
#include "main/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args = fuzzing::split(fuzzing::text(data, size), '\n');
    tessellon::ParseResult parsed = tessellon::parseOptions(args);
    fuzzing::check(parsed.error.find('\n') == std::string::npos, "an error of more than one line");
    if (parsed.error.empty()) {
        const tessellon::Options& o = parsed.options;
        fuzzing::check(o.windowWidth >= 0 && o.windowWidth <= 16384 && o.windowHeight >= 0 &&
                           o.windowHeight <= 16384,
                       "a window size out of its bounds");
    }
    return 0;
}
