// A replay file: any bytes as the text --replay reads. A file that parses
// must hold frames that never go back nor leap past the bound, and must
// write back (header, inputs, end) to a text that parses to the same
// session.
#include "FuzzText.h"
#include "main/ReplayFile.h"

namespace {

using tessellon::ReplayFile;
using tessellon::ReplayParse;

bool sameInputs(const ReplayFile& a, const ReplayFile& b) {
    if (a.inputs.size() != b.inputs.size() || a.hasEnd != b.hasEnd || a.seed != b.seed ||
        a.endFrame != b.endFrame || a.endDigest != b.endDigest) {
        return false;
    }
    for (size_t i = 0; i < a.inputs.size(); ++i) {
        const auto &x = a.inputs[i], &y = b.inputs[i];
        if (x.input.kind != y.input.kind || x.input.frame != y.input.frame ||
            x.digest != y.digest || x.input.touchId != y.input.touchId ||
            x.input.at.x != y.input.at.x || x.input.at.y != y.input.at.y) {
            return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReplayParse parsed = tessellon::parseReplay(fuzzing::text(data, size));
    if (!parsed.error.empty()) {
        return 0;
    }
    const ReplayFile& file = parsed.file;
    uint64_t last = 0;
    for (const auto& r : file.inputs) {
        fuzzing::check(r.input.frame >= last && r.input.frame - last <= ReplayFile::maxFrameGap,
                       "an input's frame goes back or leaps past the bound");
        last = r.input.frame;
    }
    std::string text = ReplayFile::headerText(file.program, file.seed, file.records);
    for (const auto& r : file.inputs) {
        text += ReplayFile::inputLine(r.input, r.digest);
    }
    if (file.hasEnd) {
        text += ReplayFile::endLine(file.endFrame, file.endDigest);
    }
    ReplayParse again = tessellon::parseReplay(text);
    fuzzing::check(again.error.empty(), "a replay written back from a parsed one is refused");
    fuzzing::check(sameInputs(file, again.file), "the session changed across a write and a read");
    return 0;
}
