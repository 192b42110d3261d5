// The lights mode's row of the table of modes, the template of a mode's
// part: its scene, its rules card's lines and what the menu decodes ahead.
#include "frame/ModeParts.h"
#include "modes/lights/SceneLights.h"

void modeparts::lights(ModeParts& parts) {
    parts.add({"Lights",
               &SceneLights::createScene,
               {"Tap a cell: it and its four", "neighbours turn on or off.",
                "Each light you turn on scores;", "a whole board lit scores 25."},
               {"pop/1.png"}});
}
