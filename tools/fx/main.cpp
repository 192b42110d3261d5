// tessellon_fx --out DIR --atlas FILE.atlas [--stamp FILE]
// Draws the particle sprites under DIR, and the pages of the atlas FILE
// under DIR/<the atlas's folder name>/, each region painted where the atlas
// places it; each picture also at twice its size, NAME@2x.png. Touches the stamp when everything
// was written.
#include "engine/scene/skeleton/TextureAtlas.h"
#include "tools/fx/FxPictures.h"

#include <algorithm>
#include <cairo.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// At `scale` 2 the picture is NAME@2x.png, every part at twice its place
// and size, for HiDPI windows; regions keep their 1x coordinates.
bool writePicture(const fs::path& file, int width, int height,
                  const std::vector<std::pair<engine::Rect, fx::Painter>>& parts, int scale) {
    fs::path path = file;
    if (scale != 1) {
        path.replace_filename(file.stem().string() + "@" + std::to_string(scale) + "x" +
                              file.extension().string());
    }
    fs::create_directories(path.parent_path());
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale);
    cairo_t* cr = cairo_create(surface);
    cairo_scale(cr, scale, scale);
    for (const auto& [box, paint] : parts) {
        cairo_save(cr);
        cairo_rectangle(cr, box.getMinX(), box.getMinY(), box.size.width, box.size.height);
        cairo_clip(cr);
        cairo_translate(cr, box.getMinX(), box.getMinY());
        paint(cr, box.size.width, box.size.height);
        cairo_restore(cr);
    }
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) {
        std::cerr << "tessellon_fx: cannot write " << path << "\n";
    }
    return ok;
}

bool writeSprites(const fs::path& out) {
    bool ok = true;
    for (const fx::FxPicture& p : fx::particleSprites()) {
        engine::Rect box(0, 0, static_cast<float>(p.width), static_cast<float>(p.height));
        for (int scale : {1, 2}) {
            ok = writePicture(out / p.name, p.width, p.height, {{box, p.paint}}, scale) && ok;
        }
    }
    return ok;
}

// One picture per page, just large enough for its regions.
bool writeAtlasPages(const fs::path& out, const fs::path& atlasFile) {
    std::ifstream in(atlasFile);
    std::stringstream text;
    text << in.rdbuf();
    engine::TextureAtlas atlas;
    std::string error;
    if (!in || !engine::TextureAtlas::parse(text.str(), atlas, error)) {
        std::cerr << "tessellon_fx: " << atlasFile << ": " << (in ? error : "cannot read") << "\n";
        return false;
    }
    std::map<int, std::vector<std::pair<engine::Rect, fx::Painter>>> parts;
    std::map<int, engine::Size> sizes;
    for (const auto& [name, region] : atlas.regions) {
        fx::Painter paint = fx::regionPainter(name);
        if (!paint) {
            std::cerr << "tessellon_fx: no painter for atlas region " << name << "\n";
            return false;
        }
        parts[region.page].push_back({region.rect, paint});
        engine::Size& size = sizes[region.page];
        size.width = std::max(size.width, region.rect.getMaxX());
        size.height = std::max(size.height, region.rect.getMaxY());
    }
    fs::path folder = out / atlasFile.parent_path().filename();
    bool ok = true;
    for (size_t page = 0; page < atlas.pages.size(); ++page) {
        engine::Size size = sizes[static_cast<int>(page)];
        for (int scale : {1, 2}) {
            ok = writePicture(folder / atlas.pages[page], std::max(1, static_cast<int>(size.width)),
                              std::max(1, static_cast<int>(size.height)),
                              parts[static_cast<int>(page)], scale) &&
                 ok;
        }
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> args;
    for (int i = 1; i + 1 < argc; i += 2) {
        args[argv[i]] = argv[i + 1];
    }
    if (!args.count("--out") || !args.count("--atlas") || argc % 2 == 0) {
        std::cerr << "usage: tessellon_fx --out DIR --atlas FILE.atlas [--stamp FILE]\n";
        return 2;
    }
    fs::path out = args["--out"];
    if (!writeSprites(out) || !writeAtlasPages(out, args["--atlas"])) {
        return 1;
    }
    if (args.count("--stamp")) {
        std::ofstream(args["--stamp"]) << "tessellon_fx\n";
    }
    return 0;
}
