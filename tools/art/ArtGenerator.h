// Paints every picture of the game and writes it under its asset path, with
// the game font and its licence copied beside the bitmap fonts. Every picture
// and bitmap-font page is written twice: at its size, and at twice its size
// as NAME@2x.EXT beside it, drawn from the same strokes for sharp HiDPI.
#pragma once

#include "tools/art/Lettering.h"
#include "tools/art/Picture.h"

#include <filesystem>
#include <string>

namespace art {

class ArtGenerator {
public:
    ArtGenerator(const std::string& fontFile, const std::string& licenceFile);

    // Every picture the game names, in a fixed order; throws
    // std::runtime_error when a row of the table of modes has no move picture.
    static PictureList pictures();

    // False (after a message on stderr) if anything could not be written.
    bool writeAll(const std::string& outDir) const;
    bool writeContactSheet(const std::string& file) const;

    // "newimg/1.png" -> "newimg/1@2x.png".
    static std::filesystem::path doubleSizeName(const std::filesystem::path& file);

    bool ok() const { return lettering_.ok(); }

private:
    bool copyFont(const std::string& outDir) const;

    std::string fontFile_;
    std::string licenceFile_;
    Lettering lettering_;
};

} // namespace art
