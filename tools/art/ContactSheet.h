// One PNG showing every picture, scaled to a common box, over a checkerboard
// (so transparency shows) with its asset path under it: for review.
#pragma once

#include "tools/art/Lettering.h"
#include "tools/art/Picture.h"

#include <string>

namespace art {

class ContactSheet {
public:
    static bool write(const PictureList& pictures, const Lettering& lettering,
                      const std::string& file);
};

} // namespace art
