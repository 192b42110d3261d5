// The generated pictures fit the places the scenes give them: cell pictures
// fit their pitch, buttons and icons fit their rows and panels, the piece
// container is centred on its anchor cell, and every board picture, drawn
// where its scene puts it, has a slot centred under each cell centre. The
// numbers are the scenes' own (the block board's come from its code); the
// pictures are read back from the build's asset tree.
#include "engine/scene/BMFont.h"
#include "modes/block/ObjectItems.h"
#include "support/AssetRoots.h"
#include "support/Picture.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using testsupport::Picture;
using testsupport::Pixel;

Picture load(const std::string& name) {
    std::string path = testsupport::findAsset(name);
    EXPECT_FALSE(path.empty()) << name << " not found";
    return Picture(path);
}

struct SizeLimit {
    const char* name;
    int maxWidth;
    int maxHeight;
    bool square;
};

TEST(ArtGeometry, PicturesFitTheirPitchesRowsAndPanels) {
    const SizeLimit limits[] = {
        // Cells on their board's pitch.
        {"newimg/1.png", 66, 66, true},
        {"newimg/5.png", 66, 66, true},
        {"newimg/6.png", 66, 66, true},
        {"newimg/bomb.png", 66, 66, true},
        {"pop/1.png", 74, 74, true},
        {"pop/6.png", 74, 74, true},
        {"color/1.png", 96, 96, true},
        {"color/4.png", 96, 96, true},
        // The mode icons fit their column at its full spacing of 110.
        {"menu/mode_00.png", 768, 109, false},
        {"menu/mode_06.png", 768, 109, false},
        // The four menu buttons stand 192 apart along the bottom.
        {"menu/button_highscore.png", 191, 250, false},
        {"menu/button_exit.png", 191, 250, false},
        // The logo ends above the first icon (970 + 55) and below the top.
        {"menu/logo_games.png", 768, 2 * (1130 - 1025), false},
        // Pause panel: 500 wide, buttons 140 apart.
        {"pause/pause_continue.png", 500, 139, false},
        {"pause/pause_music_on.png", 500, 139, false},
        {"pause/pause_music_off.png", 500, 139, false},
        {"pause/pause_home.png", 500, 139, false},
        {"pause/pause_logo.png", 500, 2 * (1280 - 1180), false},
        // Game-over buttons 120 apart.
        {"pause/text_replay.png", 768, 119, false},
        {"pause/text_ranking.png", 768, 119, false},
        {"pause/text_home.png", 768, 119, false},
        // The pause button at (698, 1210) stays on screen; the clock icon at
        // (50, 1230) ends before its label at x = 90.
        {"newimg/button_pause.png", 2 * (768 - 698), 2 * (1280 - 1210), false},
        {"newimg/icon_time.png", 2 * (90 - 50), 2 * (1280 - 1230), false},
        // The cup between the best score (ending at 324) and the score (444).
        {"newimg/cup.png", 444 - 324, 200, false},
        // The notice band is 300 high: the level word, shown at scale 2 at
        // x = 304, ends before a two-digit level centred at x = 584; the
        // target word at x = 224 ends before the target's digits at x = 394.
        {"fonts/text_level.png", 202, 150, false},
        {"fonts/target.png", 2 * (394 - 224), 300, false},
        // Lose messages cross the screen at full size.
        {"img/text_outofmove.png", 768, 400, false},
    };
    for (const SizeLimit& limit : limits) {
        Picture picture = load(limit.name);
        ASSERT_TRUE(picture.ok()) << limit.name;
        EXPECT_LE(picture.width(), limit.maxWidth) << limit.name;
        EXPECT_LE(picture.height(), limit.maxHeight) << limit.name;
        if (limit.square) {
            EXPECT_EQ(picture.width(), picture.height()) << limit.name;
        }
    }
}

TEST(ArtGeometry, JewelsAndTheirHolderHaveTheSizesTheWellAssumes) {
    for (const char* name : {"jewelry/1.png", "jewelry/6.png"}) {
        Picture jewel = load(name);
        EXPECT_EQ(jewel.width(), 80) << name;
        EXPECT_EQ(jewel.height(), 80) << name;
    }
    Picture holder = load("jewelry/a.png");
    EXPECT_EQ(holder.width(), 80);
    EXPECT_EQ(holder.height(), 240);
}

TEST(ArtGeometry, ThePieceContainerIsATransparentSquareCentredOnTheAnchorCell) {
    Picture container = load("img/b.png");
    ASSERT_TRUE(container.ok());
    EXPECT_EQ(container.width(), container.height());
    // Anchored at its middle, so the middle is (164, 164).
    EXPECT_DOUBLE_EQ(container.width() / 2.0, 164.0);
    for (int y = 0; y < container.height(); y += 7) {
        for (int x = 0; x < container.width(); x += 7) {
            ASSERT_EQ(container.at(x, y).a, 0) << "opaque at " << x << "," << y;
        }
    }
}

bool sameColour(Pixel a, Pixel b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) + std::abs(a.a - b.a) <=
           12;
}

// How far the slot's flat colour reaches from `at` along (dx, dy).
int reach(const Picture& p, int x, int y, int dx, int dy, int limit) {
    Pixel centre = p.at(x, y);
    int n = 0;
    while (n < limit && sameColour(p.at(x + dx * (n + 1), y + dy * (n + 1)), centre)) {
        ++n;
    }
    return n;
}

struct Board {
    const char* name;
    double atX, atY; // where the scene draws the picture (anchor at its middle)
    int columns, rows;
    std::function<std::pair<double, double>(int, int)> centre; // design centre of a cell
    double pitch;
    // Cells with a slot and the slot's smallest half-size.
    std::function<bool(int, int)> hasSlot;
    double minHalf;
};

// Each slot's flat colour reaches equally far (to the pixel) to both sides of
// the cell centre, in x and in y, and stays inside its pitch.
void expectSlotsUnderCentres(const Board& board) {
    Picture picture = load(board.name);
    ASSERT_TRUE(picture.ok()) << board.name;
    const double left = board.atX - picture.width() / 2.0;
    const double top = board.atY + picture.height() / 2.0;
    const int limit = static_cast<int>(board.pitch);
    for (int c = 0; c < board.columns; ++c) {
        for (int r = 0; r < board.rows; ++r) {
            if (board.hasSlot && !board.hasSlot(c, r)) {
                continue;
            }
            auto [cx, cy] = board.centre(c, r);
            // The pixel whose centre is nearest the cell centre.
            int x = static_cast<int>(std::floor(cx - left));
            int y = static_cast<int>(std::floor(top - cy));
            std::string where =
                std::string(board.name) + " cell " + std::to_string(c) + "," + std::to_string(r);
            ASSERT_GT(picture.at(x, y).a, 200) << where << " has no slot";
            int east = reach(picture, x, y, 1, 0, limit);
            int west = reach(picture, x, y, -1, 0, limit);
            int south = reach(picture, x, y, 0, 1, limit);
            int north = reach(picture, x, y, 0, -1, limit);
            EXPECT_LE(std::abs(east - west), 1)
                << where << ": " << west << " left, " << east << " right";
            EXPECT_LE(std::abs(north - south), 1)
                << where << ": " << north << " up, " << south << " down";
            EXPECT_GE(std::min({east, west, north, south}), board.minHalf) << where;
            EXPECT_LT(std::max({east, west, north, south}), board.pitch / 2.0) << where;
        }
    }
}

TEST(ArtGeometry, BoardSlotsLieUnderTheCellCentres) {
    auto grid = [](double pitch, double x0, double y0) {
        return [=](int c, int r) { return std::make_pair(pitch * c + x0, pitch * r + y0); };
    };
    auto block = [](int c, int r) {
        engine::Vec2 p =
            ObjectItems::convertToPointGame({static_cast<float>(c), static_cast<float>(r)});
        return std::make_pair(static_cast<double>(p.x), static_cast<double>(p.y));
    };
    auto field = [](int c, int r) { return c >= 1 && c <= 6 && r >= 1 && r <= 6; };
    auto ring = [field](int c, int r) {
        bool corner = (c == 0 || c == 7) && (r == 0 || r == 7);
        return !field(c, r) && !corner;
    };
    const Board boards[] = {
        {"newimg/map.png", 384, 706, 10, 10, block, 66, {}, 24},
        {"pop/map2.png", 384, 534, 10, 10, grid(74, 51, 200), 74, {}, 28},
        {"color/map.png", 384, 586, 8, 8, grid(96, 48, 250), 96, field, 36},
        // The ring's cells are drawn at half size.
        {"color/map.png", 384, 586, 8, 8, grid(96, 48, 250), 48, ring, 16},
        {"line/map3.png", 384, 500, 8, 8, grid(80, 104, 220), 80, {}, 30},
        // The well picture shows rows 0 to 9 of the twelve.
        {"jewelry/m_j.png", 384, 520, 8, 10, grid(80, 104, 200), 80, {}, 30},
    };
    for (const Board& board : boards) {
        expectSlotsUnderCentres(board);
    }
}

engine::BMFont parseFont(const std::string& name) {
    std::ifstream in(testsupport::findAsset(name));
    std::stringstream text;
    text << in.rdbuf();
    engine::BMFont font;
    EXPECT_TRUE(font.parse(text.str())) << name;
    return font;
}

int advance(const engine::BMFont& font, const std::string& digits) {
    int width = 0;
    for (char c : digits) {
        auto g = font.glyphs.find(c);
        width += g == font.glyphs.end() ? 0 : g->second.xadvance;
    }
    return width;
}

// The level number (centred at (584, 165), scale 2) and the target (from
// (394, 120), scale 1) stay inside the 768 x 300 notice band.
TEST(ArtGeometry, NoticeDigitsFitTheNoticeBand) {
    engine::BMFont level = parseFont("fonts/fonts_play_level2x.fnt");
    EXPECT_LE(165 + level.lineHeight, 300);
    EXPECT_GE(165 - level.lineHeight, 0);
    EXPECT_LE(584 + advance(level, "99"), 768);
    engine::BMFont target = parseFont("fonts/fonts_play_targrt2x.fnt");
    EXPECT_LE(120 + target.lineHeight, 300);
    EXPECT_LE(394 + advance(target, "151000"), 768); // the target of level 100
}

TEST(ArtGeometry, TheWellMarksRowNineAsTheDangerLine) {
    Picture well = load("jewelry/m_j.png");
    ASSERT_TRUE(well.ok());
    auto reddish = [](Pixel p) { return p.r > p.g + 40 && p.r > p.b + 40; };
    const double left = 384 - well.width() / 2.0;
    const double top = 520 + well.height() / 2.0;
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 10; ++r) {
            int x = static_cast<int>(80 * c + 104 - left);
            int y = static_cast<int>(top - (80 * r + 200));
            EXPECT_EQ(reddish(well.at(x, y)), r == 9) << "cell " << c << "," << r;
        }
    }
}

} // namespace
