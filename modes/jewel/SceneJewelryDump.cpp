// What the driver's dump shows of the jewel scene: the rules' state (the
// well's value, both pieces as the rules see them, the state machine's
// fields), then the well cell by cell and how the pieces show.
#include "modes/jewel/ObjectJewel.h"
#include "modes/jewel/ObjectJewelMove.h"
#include "modes/jewel/SceneJewelry.h"
#include "modes/jewel/rules/JewelPiece.h"
#include "modes/kit/CellBoardDump.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json pointOf(BoardPoint p) {
    return {p.column, p.row};
}

nlohmann::json pointOf(engine::Vec2 p) {
    return {p.x, p.y};
}

// The piece as the rules see it; pieceShows() adds how it shows.
nlohmann::json describePiece(const ObjectJewelMove* piece) {
    nlohmann::json cells = nlohmann::json::array();
    for (BoardPoint cell : pieceCells(piece->pointMove)) {
        cells.push_back(pointOf(cell));
    }
    return {{"arrColor", piece->arrColor},
            {"pointMove", pointOf(piece->pointMove)},
            {"cells", std::move(cells)}};
}

void pieceShows(const ObjectJewelMove* piece, nlohmann::json& out) {
    out["visible"] = piece->isVisible();
    out["position"] = pointOf(piece->getPosition());
    out["scale"] = piece->getScale();
}

} // namespace

const char* SceneJewelry::statusName(int value) {
    static const char* const names[] = {"Touch", "Fast", "Down", "Eat", "GameOver"};
    return value >= statusTouch && value <= statusGameOver ? names[value] : "unknown";
}

void SceneJewelry::dumpRules(nlohmann::json& out) const {
    GameFrame::dumpRules(out);
    out["board"] = gridColumns(wellColours);
    out["wellMarks"] = gridColumns(wellMarks);
    out["jewelMove"] = describePiece(jewelMove);
    out["jewelNext"] = describePiece(jewelNext);
    out["status"] = statusName(status);
    out["timeStatus"] = timeStatus;
    out["idTouch"] = idTouch;
    out["pointTouchStart"] = pointOf(pointTouchStart);
    out["pointTouchLast"] = pointOf(pointTouchLast);
    out["isMoveSide"] = isMoveSide;
    out["numEat"] = numEat;
}

std::string SceneJewelry::findBoardMismatch() const {
    return findMismatch(arrItems, wellColours);
}

void SceneJewelry::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems);
    out["wellMismatch"] = out["mismatch"];
    pieceShows(jewelMove, out["jewelMove"]);
    pieceShows(jewelNext, out["jewelNext"]);
}
