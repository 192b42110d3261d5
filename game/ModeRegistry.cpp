/*
 * Expands the mode table into one call per folder, all filling the same ModeParts, which is
 * installed last.
 */
#include "game/ModeRegistry.h"

#include "frame/ModeParts.h"
#include "frame/SceneRoutes.h"
#include "menu/SceneMenu.h"

void ModeRegistry::install() {
    SceneRoutes::setHome(&SceneMenu::createScene);
    ModeParts parts;
#define TESSELLON_ADD_MODE_PARTS(folder) modeparts::folder(parts);
    TESSELLON_MODE_FOLDERS(TESSELLON_ADD_MODE_PARTS)
#undef TESSELLON_ADD_MODE_PARTS
    parts.install();
}
