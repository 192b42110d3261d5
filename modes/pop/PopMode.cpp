// The pop mode's row of the table of modes.
#include "frame/ModeParts.h"
#include "modes/pop/ScenePop.h"

// The scene's factory is passed as a function pointer and not called here. The help text is
// already split into four short lines.
void modeparts::pop(ModeParts& parts) {
    parts.add({"Pop",
               &ScenePop::createScene,
               {"Tap two or more touching", "balls of one colour to pop.",
                "Bigger groups score more.", "Beat each level's target."},
               {"pop/map2.png", "pop/1.png", "pop/2.png", "pop/3.png", "pop/4.png", "pop/5.png",
                "pop/6.png", "newimg/button_undo.png", "fonts/text_level.png"}});
}
