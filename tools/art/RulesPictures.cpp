/*
 * Queues the rules card, one move picture per table row and the help button. The move painters
 * come from ModeArt already in row order, and any problem found there stops the work before a move
 * picture is queued.
 */
#include "tools/art/RulesPictures.h"

#include "tools/art/Brush.h"
#include "tools/art/Lettering.h"
#include "tools/art/MovePicture.h"
#include "tools/art/Painters.h"

#include <stdexcept>
#include <string>

namespace art {

namespace {

constexpr int kCardWidth = 680;
constexpr int kCardHeight = 1000;
// Below the pause panel's lowest button.
constexpr int kHelpWidth = 340;
constexpr int kHelpHeight = 92;

void paintCard(cairo_t* cr) {
    Brush brush(cr);
    brush.roundedRect(6, 6, kCardWidth - 12, kCardHeight - 12, 40);
    // The gold stroke reuses this path; at 6 wide and 6 in from the edge it stays inside the
    // picture.
    brush.fillVertical(6, kCardHeight - 6, Palette::kPanel, Palette::kBackdropBottom, 0.97);
    brush.setSource(Palette::kGoldBottom);
    cairo_set_line_width(cr, 6.0);
    cairo_stroke(cr);
    brush.roundedRect(18, 18, kCardWidth - 36, kCardHeight - 36, 30);
    brush.setSource(Palette::kButtonRim, 0.35);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
}

} // namespace

void addRulesPictures(PictureList& out, const ModeArt& art) {
    out.push_back({"pause/rules_card.png", kCardWidth, kCardHeight,
                   [](cairo_t* cr, const Lettering&) { paintCard(cr); }});
    // The picture of each mode's move, by the mode's number: one for every
    // row of the table, or none at all.
    std::vector<std::string> problems;
    const std::vector<Painter> moves = art.movesByRow(problems);
    // All problems are joined with "; " into one message, so a single run names them all. The card
    // is already in the list when this throws.
    if (!problems.empty()) {
        std::string all;
        for (const std::string& problem : problems) {
            all += (all.empty() ? "" : "; ") + problem;
        }
        throw std::runtime_error("the modes' art: " + all);
    }
    // The file number is the row's index, so row 0 gives pause/rules_0.png and reordering the
    // table renumbers the pictures.
    for (size_t mode = 0; mode < moves.size(); ++mode) {
        out.push_back(
            {"pause/rules_" + std::to_string(mode) + ".png", kMoveWidth, kMoveHeight, moves[mode]});
    }
    out.push_back(
        Painters::textButton("pause/pause_help.png", kHelpWidth, kHelpHeight, "How to play"));
}

} // namespace art
