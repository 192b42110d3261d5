// What each row of the table of modes (app/ModeTable.h) brings to the game:
// its scene, its rules card's lines and the pictures the menu decodes
// ahead. Each folder of TESSELLON_MODE_FOLDERS gives the parts of its rows
// by their names in `modeparts::<folder>` (modes/<folder>/<Folder>Mode.cpp);
// the application gathers them once at start (ModeRegistry::install), and
// the routes, the rules cards and the menu read them from here.
#pragma once

#include "app/ModeTable.h"
#include "frame/SceneRoutes.h"

#include <array>
#include <string>
#include <vector>

struct ModePart {
    static constexpr int kRulesLines = 4;

    // The row's name in the table of modes.
    const char* mode = "";
    SceneRoutes::Factory scene = nullptr;
    // The rules card's lines of at most about 30 characters (the card's
    // title is the row's name, its picture pause/rules_N.png).
    std::array<const char*, kRulesLines> rules{};
    // Beside the frame's own, the pictures the menu decodes while the
    // mode's icon is chosen, so that its scene starts without reading them.
    std::vector<const char*> preloads;
};

class ModeParts {
public:
    void add(ModePart part);

    // One sentence for each row without a part, each part without a scene
    // or a rules card, each part whose name is no row's or an earlier
    // part's; none when every row has exactly one whole part.
    std::vector<std::string> problems() const;

    // Makes these the parts every reader sees, in the table's order. With
    // problems, prints them and stops the program: a mode must not start
    // without its scene or with another's card.
    void install() const;

    // The installed part of any row of the table.
    static const ModePart& of(int mode);

private:
    std::vector<ModePart> parts_;
};

namespace modeparts {
#define TESSELLON_MODE_PARTS_OF(folder) void folder(ModeParts& parts);
TESSELLON_MODE_FOLDERS(TESSELLON_MODE_PARTS_OF)
#undef TESSELLON_MODE_PARTS_OF
} // namespace modeparts
