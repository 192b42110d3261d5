// tessellon_art: draws the game's pictures and bitmap fonts and copies the
// game font in, under an asset root the build names.
//
//   tessellon_art --out DIR --font FILE.ttf [--licence FILE] [--stamp FILE]
//                 [--icons DIR]    (also the desktop icons, DIR/hicolor/...)
//   tessellon_art --font FILE.ttf --contact-sheet FILE.png
#include "tools/art/AppIcon.h"
#include "tools/art/ArtGenerator.h"

#include <fstream>
#include <iostream>
#include <string>

namespace {

struct Arguments {
    std::string out;
    std::string font;
    std::string licence;
    std::string stamp;
    std::string contactSheet;
    std::string icons;
};

bool parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i < argc; ++i) {
        std::string key = argv[i];
        if (i + 1 >= argc) {
            return false;
        }
        std::string value = argv[++i];
        if (key == "--out") {
            args.out = value;
        } else if (key == "--font") {
            args.font = value;
        } else if (key == "--licence") {
            args.licence = value;
        } else if (key == "--stamp") {
            args.stamp = value;
        } else if (key == "--icons") {
            args.icons = value;
        } else if (key == "--contact-sheet") {
            args.contactSheet = value;
        } else {
            return false;
        }
    }
    return !args.font.empty() && (!args.out.empty() || !args.contactSheet.empty());
}

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::cerr << "usage: tessellon_art --out DIR --font FILE.ttf [--licence FILE] "
                     "[--stamp FILE] [--icons DIR] [--contact-sheet FILE.png]\n";
        return 2;
    }
    art::ArtGenerator generator(args.font, args.licence);
    if (!generator.ok()) {
        std::cerr << "tessellon_art: cannot load the font " << args.font << "\n";
        return 1;
    }
    if (!args.out.empty() && !generator.writeAll(args.out)) {
        return 1;
    }
    if (!args.icons.empty() && !art::AppIcon::writeTheme(args.icons)) {
        return 1;
    }
    if (!args.contactSheet.empty() && !generator.writeContactSheet(args.contactSheet)) {
        return 1;
    }
    if (!args.stamp.empty()) {
        std::ofstream(args.stamp) << "tessellon_art\n";
    }
    return 0;
}
