/*
 * Turns two constant tables into picture entries for the pause panel and the game-over overlay,
 * each group led by its heading. The drawing is left to Painters, and the sizes come from
 * Geometry.h, so a new button needs just a table row.
 */
#include "tools/art/FramePictures.h"

#include "tools/art/Geometry.h"
#include "tools/art/Painters.h"

#include <array>

namespace art {

namespace {

struct PanelButton {
    const char* file;
    Icon icon;
    const char* caption;
};

// Replay, Ranking and Home are in both tables because the captions are part of the picture and the
// sizes differ: 440 x 112 here, 400 x 100 for game over.
constexpr std::array<PanelButton, 8> kPauseButtons{{
    {"pause/pause_continue.png", Icon::Play, "Continue"},
    {"pause/pause_replay.png", Icon::Replay, "Replay"},
    {"pause/pause_music_on.png", Icon::MusicOn, "Music on"},
    {"pause/pause_music_off.png", Icon::MusicOff, "Music off"},
    {"pause/pause_ranking.png", Icon::Ranking, "Ranking"},
    {"pause/pause_mystore.png", Icon::Store, "More games"},
    {"pause/pause_rateme.png", Icon::Rate, "Rate me"},
    {"pause/pause_home.png", Icon::Home, "Home"},
}};

constexpr std::array<PanelButton, 3> kGameOverButtons{{
    {"pause/text_replay.png", Icon::Replay, "Replay"},
    {"pause/text_ranking.png", Icon::Ranking, "Ranking"},
    {"pause/text_home.png", Icon::Home, "Home"},
}};

} // namespace

void addFramePictures(PictureList& out) {
    out.push_back(Painters::word("pause/pause_logo.png", kPauseButtonWidth, 110, "Paused",
                                 Lettering::gold()));
    for (const PanelButton& b : kPauseButtons) {
        // The file and caption become std::string copies inside the entry, which therefore does
        // not depend on b.
        out.push_back(
            Painters::iconButton(b.file, kPauseButtonWidth, kPauseButtonHeight, b.icon, b.caption));
    }
    out.push_back(Painters::word("pause/text_gameover.png", kBannerWidth, kBannerHeight,
                                 "GAME OVER", Lettering::gold()));
    for (const PanelButton& b : kGameOverButtons) {
        out.push_back(Painters::iconButton(b.file, kGameOverButtonWidth, kGameOverButtonHeight,
                                           b.icon, b.caption));
    }
}

} // namespace art
