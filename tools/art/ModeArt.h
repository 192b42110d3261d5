// What each row of the table of modes (app/ModeTable.h) brings to the art:
// the picture of its move on its rules card, and the pictures of its own.
// Each folder of TESSELLON_MODE_FOLDERS gives them by the rows' names in
// `artparts::<folder>` (tools/art/modes/<Folder>Art.cpp).
#pragma once

#include "app/ModeTable.h"
#include "tools/art/Picture.h"

#include <string>
#include <utility>
#include <vector>

namespace art {

using Painter = std::function<void(cairo_t*, const Lettering&)>;

struct ModeArt {
    // Where a mode adds the pictures of its own.
    PictureList& pictures;
    // The move pictures by row name, in the order given.
    std::vector<std::pair<std::string, Painter>> moves;

    void move(const std::string& mode, Painter painter) {
        moves.emplace_back(mode, std::move(painter));
    }

    // Every folder's art, the pictures of their own added to `pictures`.
    static ModeArt gather(PictureList& pictures);
    // The move painters in the table's order, one for every row; a
    // sentence for each row without one, each move of no row or of a row
    // already given, in `problems`.
    std::vector<Painter> movesByRow(std::vector<std::string>& problems) const;
};

} // namespace art

namespace artparts {
#define TESSELLON_ART_PARTS_OF(folder) void folder(art::ModeArt& art);
TESSELLON_MODE_FOLDERS(TESSELLON_ART_PARTS_OF)
#undef TESSELLON_ART_PARTS_OF
} // namespace artparts
