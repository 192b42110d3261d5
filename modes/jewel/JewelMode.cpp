// The jewel mode's row of the table of modes.
#include "frame/ModeParts.h"
#include "modes/jewel/SceneJewelry.h"

// The last six pictures repeat the paths in ObjectJewel::arrFileNameJewel, so renaming a jewel
// picture means changing both lists.
void modeparts::jewel(ModeParts& parts) {
    parts.add({"Jewel",
               &SceneJewelry::createScene,
               {"Drag sideways to move, down", "to drop, tap to turn colours.",
                "Three alike in touch vanish.", "Keep the red top row clear."},
               {"jewelry/m_j.png", "jewelry/a.png", "jewelry/1.png", "jewelry/2.png",
                "jewelry/3.png", "jewelry/4.png", "jewelry/5.png", "jewelry/6.png"}});
}
