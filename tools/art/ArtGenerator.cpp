/*
 * Gathers the game's pictures into one list and either writes each to disk at two sizes or lays
 * them all out on a single contact sheet. Both routes build the list afresh through gathered(),
 * which turns a thrown error into a message and a false result, and both draw with the one
 * Lettering made from the font file in the constructor. Failures are printed to stderr as they
 * occur and folded into the returned bool.
 */
#include "tools/art/ArtGenerator.h"

#include "tools/art/AppIcon.h"
#include "tools/art/BitmapFontWriter.h"
#include "tools/art/Canvas.h"
#include "tools/art/ContactSheet.h"
#include "tools/art/FocusPictures.h"
#include "tools/art/FramePictures.h"
#include "tools/art/MenuPictures.h"
#include "tools/art/ModeArt.h"
#include "tools/art/RulesPictures.h"
#include "tools/art/SharedPictures.h"

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace art {

namespace fs = std::filesystem;

namespace {

constexpr int kJpegQuality = 90;

// Large outlined digits in two colours for the pop mode's notices.
BitmapFontRecipe levelFont() {
    return {"fonts/fonts_play_level2x",
            "0123456789+-:x ",
            56,
            {Palette::kGoldTop, Palette::kGoldBottom, {0.25, 0.10, 0.02}, 4.0, 3.0}};
}

// Like levelFont(), used by both writeAll() and writeContactSheet(), so a change to a recipe
// reaches the game's files and the sheet together.
BitmapFontRecipe targetFont() {
    return {"fonts/fonts_play_targrt2x",
            "0123456789+-:x ",
            80,
            {Palette::kWhite, {0.35, 0.85, 1.0}, Palette::kInk, 5.0, 3.0}};
}

bool endsWith(const std::string& s, const std::string& tail) {
    // The length test must come first: for a name shorter than the tail, the unsigned subtraction
    // would wrap to a huge position and compare would throw.
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool writePicture(const Picture& picture, const Lettering& lettering, const fs::path& file,
                  int scale) {
    Canvas canvas(picture.width * scale, picture.height * scale);
    // Painting code keeps using the picture's own coordinates at either scale: a 100 x 40 picture
    // at scale 2 gets a 200 x 80 canvas, and a point drawn at (50, 20) lands on pixel (100, 40).
    cairo_scale(canvas.cr(), scale, scale);
    picture.paint(canvas.cr(), lettering);
    // A cairo context keeps its first error, so one check after painting covers every drawing call
    // before it.
    if (cairo_status(canvas.cr()) != CAIRO_STATUS_SUCCESS) {
        std::cerr << "tessellon_art: drawing " << picture.name
                  << " failed: " << cairo_status_to_string(cairo_status(canvas.cr())) << "\n";
        return false;
    }
    fs::create_directories(file.parent_path());
    // The ending of the picture's name picks the format, and doubleSizeName() keeps the extension,
    // so both sizes are saved alike.
    bool ok = endsWith(picture.name, ".jpg") ? canvas.saveJpeg(file.string(), kJpegQuality)
                                             : canvas.savePng(file.string());
    if (!ok) {
        std::cerr << "tessellon_art: cannot write " << file.string() << "\n";
    }
    return ok;
}

// Every picture, or false after a message when a mode's art is missing.
bool gathered(PictureList& all) {
    try {
        // If pictures() throws, the assignment never happens and the caller's list stays as it
        // was.
        all = ArtGenerator::pictures();
        return true;
    } catch (const std::runtime_error& error) {
        std::cerr << "tessellon_art: " << error.what() << "\n";
        return false;
    }
}

} // namespace

fs::path ArtGenerator::doubleSizeName(const fs::path& file) {
    fs::path twice = file;
    twice.replace_filename(file.stem().string() + "@2x" + file.extension().string());
    return twice;
}

ArtGenerator::ArtGenerator(const std::string& fontFile, const std::string& licenceFile)
    : fontFile_(fontFile), licenceFile_(licenceFile), lettering_(fontFile) {}

PictureList ArtGenerator::pictures() {
    PictureList all;
    addSharedPictures(all);
    addMenuPictures(all);
    addFramePictures(all);
    addFocusPictures(all);
    // Each mode's own pictures, in the order of the table's folders, then
    // the rules cards with every row's move.
    const ModeArt art = ModeArt::gather(all);
    addRulesPictures(all, art);
    return all;
}

bool ArtGenerator::copyFont(const std::string& outDir) const {
    fs::path fonts = fs::path(outDir) / "fonts";
    fs::create_directories(fonts);
    std::error_code error;
    fs::copy_file(fontFile_, fonts / "fonts_game.ttf", fs::copy_options::overwrite_existing, error);
    // The licence is copied only after the font succeeded, so the shared error code still holds
    // the font's failure at the check below. An empty licence path skips this step.
    if (!error && !licenceFile_.empty()) {
        fs::copy_file(licenceFile_, fonts / "fonts_game.copyright",
                      fs::copy_options::overwrite_existing, error);
    }
    if (error) {
        std::cerr << "tessellon_art: cannot copy the game font: " << error.message() << "\n";
        return false;
    }
    return true;
}

bool ArtGenerator::writeAll(const std::string& outDir) const {
    bool ok = copyFont(outDir);
    PictureList all;
    if (!gathered(all)) {
        return false;
    }
    for (const Picture& picture : all) {
        const fs::path file = fs::path(outDir) / picture.name;
        // The write stands before "&& ok" so that it still runs after an earlier failure; the
        // other way round, one bad picture would stop all later ones from being written.
        ok = writePicture(picture, lettering_, file, 1) && ok;
        ok = writePicture(picture, lettering_, doubleSizeName(file), 2) && ok;
    }
    ok = writePicture(AppIcon::windowIcon(), lettering_,
                      fs::path(outDir) / AppIcon::windowIcon().name, 1) &&
         ok;
    for (const BitmapFontRecipe& font : {levelFont(), targetFont()}) {
        if (!BitmapFontWriter::write(font, lettering_, outDir)) {
            std::cerr << "tessellon_art: cannot write " << font.name << "\n";
            ok = false;
        }
    }
    return ok;
}

bool ArtGenerator::writeContactSheet(const std::string& file) const {
    PictureList all;
    if (!gathered(all)) {
        return false;
    }
    for (const BitmapFontRecipe& font : {levelFont(), targetFont()}) {
        all.push_back(BitmapFontWriter::preview(font, lettering_));
    }
    all.push_back(AppIcon::windowIcon());
    bool ok = ContactSheet::write(all, lettering_, file);
    if (!ok) {
        std::cerr << "tessellon_art: cannot write " << file << "\n";
    }
    return ok;
}

} // namespace art
