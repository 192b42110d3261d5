// The line mode's row of the table of modes.
#include "frame/ModeParts.h"
#include "modes/line/SceneLine.h"

void modeparts::line(ModeParts& parts) {
    parts.add({"Line",
               &SceneLine::createScene,
               {"Touch a ball, then a free cell:", "it rolls if a way is clear.",
                "Five in a row vanish.", "Small balls grow each turn."},
               {"line/map3.png", "pop/1.png", "pop/2.png", "pop/3.png", "pop/4.png", "pop/5.png",
                "pop/6.png"}});
}
