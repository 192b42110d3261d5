/*
 * Holds the colours of a three-jewel piece and shows them on its child jewels. Each change goes to
 * arrColor first and then through showColours, so the children follow that array, while placing
 * the piece is left to the caller.
 */
#include "modes/jewel/ObjectJewelMove.h"

#include "frame/GameRandom.h"
#include "modes/jewel/ObjectJewel.h"

#include <memory>

namespace {

constexpr int kZPiece = 1;
// Jewel i stands at (40, 40 + 80 i) in the holder, from its lower left.
constexpr float kJewelSize = 80.0f;

} // namespace

ObjectJewelMove* ObjectJewelMove::create(engine::Node* parent) {
    auto holder = std::make_unique<ObjectJewelMove>();
    holder->setTexture("jewelry/a.png");
    holder->setVisible(false);
    holder->nodeParent = parent;
    for (int i = 0; i < 3; ++i) {
        // The holder is the jewels' parent, so they move and scale with it. Its address stays the
        // same when ownership passes to `parent` below.
        ObjectJewel* jewel = ObjectJewel::create(holder.get(), 0);
        jewel->setPosition(kJewelSize / 2, kJewelSize / 2 + kJewelSize * static_cast<float>(i));
        holder->arrItemJewel[i] = jewel;
    }
    return parent->addChild(std::move(holder), kZPiece);
}

ObjectJewelMove::ObjectJewelMove() = default;

void ObjectJewelMove::setNewJewel() {
    setVisible(true);
    arrColor = drawPieceColours([](int n) { return GameRandom::draw(n); }, ObjectJewel::kColours);
    showColours();
}

void ObjectJewelMove::loadNewJewel(const PieceColours& colours) {
    setVisible(true);
    arrColor = colours;
    showColours();
}

void ObjectJewelMove::refreshJewel() {
    arrColor = cycleColours(arrColor);
    showColours();
}

void ObjectJewelMove::showColours() {
    for (int i = 0; i < 3; ++i) {
        // setType also unhides the jewels, which create leaves hidden.
        arrItemJewel[i]->setType(arrColor[i]);
    }
}
