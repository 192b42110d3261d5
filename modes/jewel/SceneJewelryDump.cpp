// What the driver's dump shows of the jewel scene: the shared frame's
// fields, the well cell by cell with the check that the cells show the
// well's value, both pieces and the state machine's fields.
#include "modes/jewel/JewelPiece.h"
#include "modes/jewel/ObjectJewel.h"
#include "modes/jewel/ObjectJewelMove.h"
#include "modes/jewel/SceneJewelry.h"
#include "modes/kit/CellBoardDump.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json pointOf(BoardPoint p) {
    return {p.column, p.row};
}

nlohmann::json pointOf(engine::Vec2 p) {
    return {p.x, p.y};
}

nlohmann::json describePiece(const ObjectJewelMove* piece) {
    nlohmann::json cells = nlohmann::json::array();
    for (BoardPoint cell : pieceCells(piece->pointMove)) {
        cells.push_back(pointOf(cell));
    }
    return {{"visible", piece->isVisible()},
            {"arrColor", piece->arrColor},
            {"pointMove", pointOf(piece->pointMove)},
            {"cells", std::move(cells)},
            {"position", pointOf(piece->getPosition())},
            {"scale", piece->getScale()}};
}

} // namespace

void SceneJewelry::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems, [](const ObjectJewel& cell, nlohmann::json& entry) {
        entry["isEat"] = cell.isEat;
        entry["indexDead"] = cell.spriteDead ? nlohmann::json(cell.indexDead) : nullptr;
    });
    out["wellMismatch"] = findMismatch(arrItems, wellColours);
    out["jewelMove"] = describePiece(jewelMove);
    out["jewelNext"] = describePiece(jewelNext);
    out["status"] = status;
    out["timeStatus"] = timeStatus;
    out["idTouch"] = idTouch;
    out["pointTouchStart"] = pointOf(pointTouchStart);
    out["pointTouchLast"] = pointOf(pointTouchLast);
    out["isMoveSide"] = isMoveSide;
    out["numEat"] = numEat;
}
