/*
 * Holds the effect painters and the two ways to reach them: a list of standalone sprites and a
 * lookup by atlas region name. Painters take positions from the box size they are given, so one
 * painter serves boxes of different sizes. Five of the seven start from radial; the smoke builds
 * its own gradients and the shard is a plain polygon. They share no state but the cairo context.
 */
#include "tools/fx/FxPictures.h"

#include <cmath>
#include <numbers>

namespace fx {

namespace {

constexpr double kPi = std::numbers::pi;

// One gradient stop: offset 0 is the centre and 1 the rim. Colour and alpha run from 0 to 1, and
// the colour is not premultiplied.
struct Stop {
    double offset, r, g, b, a;
};

// A disc of the box's inscribed circle filled with a radial gradient.
void radial(cairo_t* cr, double w, double h, std::initializer_list<Stop> stops) {
    // The shorter side sets the radius, so a box that is not square keeps empty strips at its long
    // ends.
    double cx = w / 2, cy = h / 2, radius = std::min(w, h) / 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.r, s.g, s.b, s.a);
    }
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_fill(cr);
    // The context took its own reference in cairo_set_source, so this releases only the local one.
    cairo_pattern_destroy(p);
}

// A star of `points` long rays with narrow waists between them.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    // Even steps give ray tips and odd steps waists: 4 points make 8 corners, 45 degrees apart.
    // This only builds the path; the caller fills it.
    for (int i = 0; i < points * 2; ++i) {
        double radius = i % 2 == 0 ? outer : inner;
        double angle = turn + kPi * i / points;
        double x = cx + radius * std::cos(angle), y = cy + radius * std::sin(angle);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void paintSpark(cairo_t* cr, double w, double h) {
    // Only alpha changes between the stops, and it reaches 0 at the rim so the sprite has no hard
    // edge.
    radial(cr, w, h,
           {{0, 1, 1, 1, 1}, {0.3, 1, 1, 1, 0.85}, {0.65, 1, 1, 1, 0.25}, {1, 1, 1, 1, 0}});
}

void paintSparkle(cairo_t* cr, double w, double h) {
    radial(cr, w, h, {{0, 1, 1, 1, 0.5}, {0.4, 1, 1, 1, 0.12}, {1, 1, 1, 1, 0}});
    cairo_set_source_rgba(cr, 1, 1, 1, 1);
    // Cairo's y axis points down, so a turn of -pi/2 aims the first ray straight up.
    star(cr, w / 2, h / 2, w * 0.48, w * 0.07, 4, -kPi / 2);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.7);
    // Half as long and turned by 45 degrees, so these rays fall between the first four.
    star(cr, w / 2, h / 2, w * 0.24, w * 0.05, 4, -kPi / 4);
    cairo_fill(cr);
}

void paintFlash(cairo_t* cr, double w, double h) {
    radial(cr, w, h,
           {{0, 1, 1, 0.92, 1},
            {0.25, 1, 0.9, 0.5, 0.95},
            {0.55, 1, 0.55, 0.12, 0.6},
            {1, 0.9, 0.2, 0, 0}});
}

void paintRing(cairo_t* cr, double w, double h) {
    // Alpha is 0 out to 0.6 of the radius, peaks at 0.8 and returns to 0 at the rim, which leaves
    // the middle open.
    radial(cr, w, h,
           {{0, 1, 0.8, 0.4, 0},
            {0.6, 1, 0.8, 0.4, 0},
            {0.8, 1, 0.88, 0.6, 0.9},
            {0.9, 1, 0.6, 0.25, 0.5},
            {1, 1, 0.5, 0.2, 0}});
}

void paintCore(cairo_t* cr, double w, double h) {
    radial(cr, w, h, {{0, 1, 1, 1, 1}, {0.5, 1, 0.95, 0.6, 0.9}, {1, 1, 0.7, 0.3, 0}});
}

void paintSmoke(cairo_t* cr, double w, double h) {
    // Overlapping soft puffs, placed by hand so the cloud is lumpy.
    struct Puff {
        double x, y, radius, alpha;
    };
    // Centres are fractions of the box and radii of its shorter side. In a square box each puff
    // stays inside: the third reaches 0.68 + 0.28 = 0.96 of the width.
    const Puff puffs[] = {{0.5, 0.55, 0.42, 0.8},
                          {0.32, 0.42, 0.3, 0.7},
                          {0.68, 0.4, 0.28, 0.7},
                          {0.45, 0.3, 0.25, 0.6}};
    for (const Puff& p : puffs) {
        double cx = p.x * w, cy = p.y * h, radius = p.radius * std::min(w, h);
        cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
        cairo_pattern_add_color_stop_rgba(g, 0, 0.42, 0.4, 0.38, p.alpha);
        cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.28, 0.27, 0);
        cairo_set_source(cr, g);
        cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void paintShard(cairo_t* cr, double w, double h) {
    // Corners as fractions of the box, in order around the outline.
    const double points[][2] = {{0.5, 0.06}, {0.9, 0.38}, {0.72, 0.94}, {0.2, 0.8}, {0.1, 0.3}};
    for (size_t i = 0; i < std::size(points); ++i) {
        double x = points[i][0] * w, y = points[i][1] * h;
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 0.26, 0.23, 0.21, 1);
    // Keeps the path, which the stroke below needs for the glowing edge.
    cairo_fill_preserve(cr);
    // The floor of 1.5 keeps the edge visible in boxes narrower than about 19.
    cairo_set_line_width(cr, std::max(1.5, w * 0.08));
    cairo_set_source_rgba(cr, 1, 0.62, 0.22, 1);
    cairo_stroke(cr);
}

struct Region {
    const char* name;
    Painter paint;
};

// Names must match the atlas's region names: tools/fx/main.cpp stops with an error when the lookup
// returns null.
const Region kRegions[] = {
    {"flash", paintFlash}, {"ring", paintRing},   {"core", paintCore},
    {"smoke", paintSmoke}, {"shard", paintShard},
};

} // namespace

const std::vector<FxPicture>& particleSprites() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const std::vector<FxPicture> sprites = {
        {"par/fx_spark.png", 32, 32, paintSpark},
        {"menu/fx_sparkle.png", 32, 32, paintSparkle},
    };
    return sprites;
}

Painter regionPainter(const std::string& region) {
    for (const Region& r : kRegions) {
        if (region == r.name) {
            return r.paint;
        }
    }
    return nullptr;
}

} // namespace fx
