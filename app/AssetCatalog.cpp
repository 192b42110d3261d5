#include "app/AssetCatalog.h"

#include "app/ModeTable.h"

#include <sstream>
#include <string>

namespace {

// "prefix<first>suffix" ... "prefix<last>suffix".
void numbered(std::vector<AssetEntry>& out, AssetKind kind, const std::string& prefix, int first,
              int last, const std::string& suffix) {
    // Both ends are included, and a first above last adds nothing. The number is written without
    // padding, so a leading zero has to sit in the prefix: "menu/mode_0" with 0 to 6 gives
    // menu/mode_00.png up to menu/mode_06.png.
    for (int n = first; n <= last; ++n) {
        out.push_back({kind, prefix + std::to_string(n) + suffix});
    }
}

void named(std::vector<AssetEntry>& out, AssetKind kind, std::initializer_list<const char*> paths) {
    for (const char* path : paths) {
        out.push_back({kind, path});
    }
}

void addPictures(std::vector<AssetEntry>& out) {
    const AssetKind p = AssetKind::Picture;
    // Main menu.
    named(out, p,
          {"menu/logo_games.png", "menu/button_highscore.png", "menu/button_rate.png",
           "menu/button_more_game.png", "menu/button_exit.png"});
    // An icon per row of the table of modes.
    for (int mode = 0; mode < modetable::kModeCount; ++mode) {
        out.push_back({p, modetable::iconFile(mode)});
    }
    // Pause panel and game-over overlay.
    named(out, p,
          {"pause/pause_logo.png", "pause/pause_continue.png", "pause/pause_replay.png",
           "pause/pause_music_on.png", "pause/pause_music_off.png", "pause/pause_ranking.png",
           "pause/pause_mystore.png", "pause/pause_rateme.png", "pause/pause_home.png",
           "pause/text_gameover.png", "pause/text_replay.png", "pause/text_ranking.png",
           "pause/text_home.png"});
    // The keyboard's cursor: a corner of the focus ring, the board cell mark.
    named(out, p, {"pause/focus_ring.png", "pause/focus_cell.png"});
    // Shared by the mode scenes.
    named(out, p, {"pop/bg_game.jpg", "newimg/button_pause.png", "newimg/button_undo.png"});
    numbered(out, p, "par/", 1, 7, ".png");
    // Block puzzle.
    numbered(out, p, "newimg/", 1, 6, ".png");
    named(out, p,
          {"newimg/bomb.png", "newimg/net.png", "newimg/map.png", "newimg/cup.png",
           "newimg/icon_time.png", "img/b.png", "img/finger.png", "img/text_outofmove.png",
           "img/text_outoftime.png", "img/text_explosion.png"});
    // Pop (its cells are also the line mode's balls).
    numbered(out, p, "pop/", 1, 6, ".png");
    numbered(out, p, "pop/ani", 1, 4, ".png");
    named(out, p,
          {"pop/map2.png", "pop/effect.png", "pop/bonus.png", "fonts/text_level.png",
           "fonts/target.png"});
    // Colour.
    numbered(out, p, "color/", 1, 4, ".png");
    named(out, p, {"color/map.png"});
    // Line: the board, and the large symbols of the small balls.
    named(out, p, {"line/map3.png"});
    numbered(out, p, "line/symbol", 1, 6, ".png");
    // Rules cards: the card, the picture of each mode's move (one for every
    // row of the table of modes, on the menu or not), the pause panel's help
    // button.
    named(out, p, {"pause/rules_card.png", "pause/pause_help.png"});
    numbered(out, p, "pause/rules_", 0, modetable::kAllModeCount - 1, ".png");
    // Jewel.
    numbered(out, p, "jewelry/", 1, 6, ".png");
    named(out, p, {"jewelry/a.png", "jewelry/m_j.png"});
    // The pictures a row of the table of modes names as its own.
    for (const ModeInfo& mode : modetable::kModes) {
        std::istringstream files(mode.pictures);
        for (std::string file; files >> file;) {
            out.push_back({p, file});
        }
    }
}

void addSounds(std::vector<AssetEntry>& out) {
    const AssetKind s = AssetKind::Sound;
    named(out, s,
          {"raw/music_game.mp3", "raw/sound_click.mp3", "raw/sound_eat0.mp3",
           "raw/sound_gameover.mp3", "raw/sound_newscore.mp3", "raw/sound_back.mp3",
           "raw/sound_down.mp3", "raw/sound_bomb_explo.mp3", "raw/sound_bomb_appear.mp3",
           "raw/sound_createitem.mp3"});
    // Combos are capped at 4; pop sounds run from 0 to 14.
    numbered(out, s, "raw/sound_combo", 0, 4, ".mp3");
    // The upper ends of this range and of the combo range repeat the limits in ControlAudio.cpp,
    // which builds the same names at run time. Raising a limit there without extending the range
    // here leaves a sound that is played but not listed.
    numbered(out, s, "raw/sound_e", 0, 14, ".mp3");
}

// The calls follow the order of AssetKind, which all() promises to its callers. Nothing removes
// duplicates, so a path must be added in one place only.
std::vector<AssetEntry> build() {
    std::vector<AssetEntry> out;
    addPictures(out);
    named(out, AssetKind::TrueType, {"fonts/fonts_game.ttf"});
    named(out, AssetKind::BitmapFont,
          {"fonts/fonts_play_level2x.fnt", "fonts/fonts_play_targrt2x.fnt"});
    addSounds(out);
    named(out, AssetKind::Particle, {"menu/particle_logo_menu.plist"});
    numbered(out, AssetKind::Particle, "par/i", 0, 5, ".plist");
    named(out, AssetKind::Skeleton, {"newimg/skeleton.json", "newimg/skeleton.atlas"});
    return out;
}

} // namespace

const std::vector<AssetEntry>& AssetCatalog::all() {
    // Built by the first call and initialised once even if several threads arrive together; later
    // calls return a reference to the same vector.
    static const std::vector<AssetEntry> entries = build();
    return entries;
}

std::vector<std::string> AssetCatalog::paths(AssetKind kind) {
    std::vector<std::string> out;
    // The paths come out in list order, as copies the caller may change. A kind without entries
    // gives an empty vector.
    for (const AssetEntry& entry : all()) {
        if (entry.kind == kind) {
            out.push_back(entry.path);
        }
    }
    return out;
}
