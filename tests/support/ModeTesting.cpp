/*
 * Collects the parts the mode folders add, sorts them into the rows of the mode table and aborts
 * unless each row gets exactly one part with a bot. The list is built on the first call and then
 * shared. The picture cases are read from it and numbered by row.
 */
#include "support/ModeTesting.h"

#include <cstdio>
#include <cstdlib>

namespace testsupport {

namespace {

[[noreturn]] void stop(const std::string& why) {
    std::fprintf(stderr, "the modes' test parts: %s\n", why.c_str());
    std::abort();
}

std::vector<ModeTestPart> gatherTestParts() {
    ModeTesting given;
#define TESSELLON_ADD_TEST_PARTS(folder) testparts::folder(given);
    TESSELLON_MODE_FOLDERS(TESSELLON_ADD_TEST_PARTS)
#undef TESSELLON_ADD_TEST_PARTS
    std::vector<ModeTestPart> byRow(modetable::kAllModeCount);
    for (ModeTestPart& part : given.parts) {
        const int row = modetable::rowNamed(part.mode);
        if (row < 0) {
            stop(std::string("a part for \"") + part.mode + "\", which is no row of the table");
        }
        // A set bot marks a row as taken, which works because a part without one is stopped below
        // before it is stored.
        if (byRow[static_cast<size_t>(row)].bot) {
            stop(std::string("a second part for \"") + part.mode + "\"");
        }
        if (!part.bot) {
            stop(std::string("\"") + part.mode + "\" has no bot");
        }
        byRow[static_cast<size_t>(row)] = std::move(part);
    }
    // Duplicates are already ruled out, so an empty bot here means that no part named this row.
    for (int row = 0; row < modetable::kAllModeCount; ++row) {
        if (!byRow[static_cast<size_t>(row)].bot) {
            stop(std::string("no part for \"") + modetable::kModes[static_cast<size_t>(row)].name +
                 "\"");
        }
    }
    return byRow;
}

} // namespace

const std::vector<ModeTestPart>& modeTestParts() {
    static const std::vector<ModeTestPart> parts = gatherTestParts();
    return parts;
}

std::vector<ModePictureCase> modePictureCases() {
    std::vector<ModePictureCase> cases;
    const std::vector<ModeTestPart>& parts = modeTestParts();
    for (size_t mode = 0; mode < parts.size(); ++mode) {
        for (const PictureCase& c : parts[mode].pictures) {
            // The index serves as the row number because the parts stand in table order.
            cases.push_back({c.name, static_cast<int>(mode), c.board, c.play, c.moves, c.shows});
        }
    }
    return cases;
}

} // namespace testsupport
