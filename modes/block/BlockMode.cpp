// The block puzzle's rows of the table of modes: one scene, three cards.
#include "frame/ModeParts.h"
#include "modes/block/ScenePlay.h"

// Adds the rows in the order Classic, Bomb, Time. They share one factory that takes no mode, so
// the mode stored before the call is what tells them apart.
void modeparts::block(ModeParts& parts) {
    // One list for the three rows: the menu reads such names to decode ahead, and a picture
    // missing here is decoded at the tap.
    const std::vector<const char*> pictures = {
        "newimg/net.png", "newimg/map.png", "newimg/cup.png", "img/b.png",    "newimg/1.png",
        "newimg/2.png",   "newimg/3.png",   "newimg/4.png",   "newimg/5.png", "newimg/6.png"};
    parts.add({"Classic",
               &ScenePlay::createScene,
               {"Drag a piece onto the board.", "Fill a row or a column", "to clear it for points.",
                "When no piece fits, it ends."},
               pictures});
    parts.add({"Bomb",
               &ScenePlay::createScene,
               {"Drag pieces onto the board.", "Each piece counts bombs down:",
                "clear a bomb's row or column", "before it reaches zero."},
               pictures});
    // The 60 is plain card text, not tied to the clock's value.
    parts.add({"Time",
               &ScenePlay::createScene,
               {"Drag pieces onto the board.", "You have 60 seconds, and", "every line you clear",
                "gives time back."},
               pictures});
}
