/*
 * Gives the shared cell sprite its jewel pictures and slide time, and turns a removal into a
 * hidden cell plus a burst.
 */
#include "modes/jewel/ObjectJewel.h"

#include <nlohmann/json.hpp>

// Indexed by colour, one below the file number: colour 0 shows 1.png, colour 5 shows 6.png.
const char* const ObjectJewel::arrFileNameJewel[kColours] = {
    "jewelry/1.png", "jewelry/2.png", "jewelry/3.png",
    "jewelry/4.png", "jewelry/5.png", "jewelry/6.png",
};

namespace {

constexpr CellSprite::Look kLook{.pictures = ObjectJewel::arrFileNameJewel,
                                 .colours = ObjectJewel::kColours,
                                 .z = 1,
                                 .slideSeconds = 0.3f};

} // namespace

ObjectJewel* ObjectJewel::create(engine::Node* parent, int type) {
    return addHidden<ObjectJewel>(parent, type, arrFileNameJewel[0]);
}

ObjectJewel::ObjectJewel() : CellSprite(kLook) {}

void ObjectJewel::runActionEat() {
    setVisible(false);
    isEat = false;
    startBurst();
}

void ObjectJewel::dumpCell(nlohmann::json& entry) const {
    CellSprite::dumpCell(entry);
    entry["isEat"] = isEat;
    // The explicit json gives both branches a common type, since nullptr converts to it and
    // becomes a JSON null.
    entry["indexDead"] = spriteDead ? nlohmann::json(indexDead) : nullptr;
}
