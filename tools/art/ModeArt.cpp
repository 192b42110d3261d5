/*
 * Collects the art of every mode folder and sorts the move painters into table order. Names tie a
 * painter to its row, so folders may register in any order.
 */
#include "tools/art/ModeArt.h"

namespace art {

ModeArt ModeArt::gather(PictureList& pictures) {
    ModeArt art{pictures, {}};
#define TESSELLON_ADD_ART_PARTS(folder) artparts::folder(art);
    TESSELLON_MODE_FOLDERS(TESSELLON_ADD_ART_PARTS)
#undef TESSELLON_ADD_ART_PARTS
    return art;
}

std::vector<Painter> ModeArt::movesByRow(std::vector<std::string>& problems) const {
    // An empty function marks a row not yet filled; an empty painter therefore counts as missing.
    std::vector<Painter> byRow(modetable::kAllModeCount);
    for (const auto& [mode, painter] : moves) {
        const int row = modetable::rowNamed(mode);
        if (row < 0) {
            problems.push_back("a move picture for \"" + mode + "\", which is no row of the table");
        } else if (byRow[static_cast<size_t>(row)]) {
            // The first painter given for a row stays and later ones are dropped.
            problems.push_back("a second move picture for \"" + mode + "\"");
        } else {
            byRow[static_cast<size_t>(row)] = painter;
        }
    }
    for (int row = 0; row < modetable::kAllModeCount; ++row) {
        if (!byRow[static_cast<size_t>(row)]) {
            problems.push_back(std::string("no move picture for \"") +
                               modetable::kModes[static_cast<size_t>(row)].name + "\"");
        }
    }
    return byRow;
}

} // namespace art
