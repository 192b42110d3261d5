#include "game/ModeRegistry.h"

#include "engine/scene/Scene.h"
#include "frame/SceneRoutes.h"
#include "menu/SceneMenu.h"
#include "modes/block/ScenePlay.h"
#include "modes/colour/SceneColor.h"
#include "modes/jewel/SceneJewelry.h"
#include "modes/lights/SceneLights.h"
#include "modes/line/SceneLine.h"
#include "modes/pop/ScenePop.h"

void ModeRegistry::install() {
    SceneRoutes::setHome(&SceneMenu::createScene);
    // One scene per row of the table of modes, in its order.
    SceneRoutes::setModes({
        &ScenePlay::createScene,    // 0 classic
        &ScenePlay::createScene,    // 1 bombs
        &ScenePlay::createScene,    // 2 against the clock
        &ScenePop::createScene,     // 3 pop
        &SceneColor::createScene,   // 4 colour
        &SceneLine::createScene,    // 5 line
        &SceneJewelry::createScene, // 6 jewel
        &SceneLights::createScene,  // 7 lights, off the menu
    });
}
