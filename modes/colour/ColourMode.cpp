// The colour mode's row of the table of modes.
#include "frame/ModeParts.h"
#include "modes/colour/SceneColor.h"

void modeparts::colour(ModeParts& parts) {
    parts.add({"Colour",
               &SceneColor::createScene,
               {"Swipe: the field slides,", "the ring feeds new cells.",
                "A cell touching two of its", "colour goes with them."},
               {"color/map.png", "color/1.png", "color/2.png", "color/3.png", "color/4.png"}});
}
