/*
 * Sets the block scene up, drives each frame and describes its state for a driver. initStart
 * resets the class-wide values, builds the board, tray and overlays, and then decides whether the
 * tutorial runs. After that, update drops an interrupted drag, refreshes the score, steps the
 * cells and runs the mode clock, with the tutorial holding back all but the first of these. The
 * dump methods write out both the rules' board and the sprites that show it, and findBoardMismatch
 * compares the two.
 */
#include "modes/block/ScenePlay.h"

#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/SceneInput.h"
#include "modes/block/BlockKeys.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/kit/CellBoardDump.h"

#include <nlohmann/json.hpp>
#include <string>

// These four are class-wide and keep their values from one scene to the next; initStart sets
// isTutorial and numTypeMax afresh.
bool ScenePlay::isTutorial = false;
int ScenePlay::idTouch = -1;
bool ScenePlay::isResume = false;
int ScenePlay::numTypeMax = 23;

namespace {

using namespace blocklayout;

// A tray piece as the rules see it; pieceShows() adds how it shows.
nlohmann::json describePiece(const ObjectMoves* piece) {
    // Each inner pair starts with a string, so nlohmann::json builds an object here and not an
    // array of arrays.
    return {{"indexShape", piece->getIndexShape()},
            {"indexColor", piece->getIndexColor()},
            {"indexLocation", piece->getIndexLocation()},
            {"visible", piece->isVisible()}};
}

void pieceShows(const ObjectMoves* piece, nlohmann::json& out) {
    out["position"] = {piece->getPositionX(), piece->getPositionY()};
    out["scale"] = piece->getScale();
}

} // namespace

// The previous scene's pictures are the cache's to keep or drop: those this
// scene shares with it, and those kept from an earlier game, are not decoded
// again.
ScenePlay::ScenePlay() : ModeScene(FrameRules::block) {}

ScenePlay::~ScenePlay() = default;

void ScenePlay::listenInput() {
    SceneInput::listen(this, &ScenePlay::onKeyReleased, &ScenePlay::onTouchBegan,
                       &ScenePlay::onTouchMoved, &ScenePlay::onTouchEnded);
}

// ---------------------------------------------------------------- set-up

void ScenePlay::initStart() {
    pointDrop = {0.0f, 0.0f};
    timeAdmod = 0.0f;
    numBombTurn = 0;
    initScores();
    numTypeMax = 23;

    initBackdrop();

    // Must precede initArrayItems and initItemTouch, because cells and pieces look up their
    // pictures through these values.
    ObjectItems::varScreen = 0;
    ObjectMoves::varScreen = 0;

    initArrayItems();
    initItemTouch();
    initScoreInGame();
    initPauseMenu();
    initGameLose();
    initGamePause();
    initModeTime();

    engine::UserDefault* store = engine::UserDefault::getInstance();
    // A missing key reads as true, so the tutorial runs on the first game. The flag is stored as
    // false and flushed before the tutorial starts, so leaving halfway does not bring it back.
    isTutorial = store->getBoolForKey("istutorial", true);
    store->setBoolForKey("istutorial", false);
    store->flush();
    initTutorial();
}

void ScenePlay::initArrayItems() {
    // The rules' board is renewed together with the sprites, since the two have to describe the
    // same position from the start.
    board = BlockBoard();
    for (int i = 0; i < kBoardSize; ++i) {
        for (int j = 0; j < kBoardSize; ++j) {
            ObjectItems* cell = ObjectItems::create(this);
            cell->setPosition(ObjectItems::convertToPointGame(cellAt(i, j)));
            // The first index is the column and the second the row, as in board.content.at(c, r).
            // The array only refers to the cell, which the scene owns.
            arrItems[i][j] = cell;
        }
    }
}

void ScenePlay::initScoreInGame() {
    auto cup = engine::Sprite::create("newimg/cup.png");
    cup->setPosition(384, 1140);
    addChild(std::move(cup), kZBackdrop);
    initLabelScore();
    initLabelScoreMax();
}

void ScenePlay::initGameLose() {
    isGameLose = false;
    initLayerDim();
}

// ---------------------------------------------------------------- frame

void ScenePlay::onResume() {
    // Only raises a flag; the drag is dropped at the start of the next update.
    isResume = true;
}

void ScenePlay::update(float dt) {
    // Handled before the tutorial test, so a drag cut off by leaving the app is dropped during the
    // tutorial too. The flag is cleared first, so one return causes one drop.
    if (isResume) {
        isResume = false;
        dropDrag();
    }
    if (isTutorial) {
        return;
    }
    updateScheduleAdmod(dt);
    updateScoreInGame();
    for (auto& column : arrItems) {
        for (ObjectItems* cell : column) {
            // Runs while the pause panel is up and after a loss as well, so break-up effects that
            // have started can finish.
            cell->updateSchedule(dt);
        }
    }
    // Only the mode clock stops for a pause or a loss; the steps above go on.
    if (!isPauseShown() && !isGameLose) {
        updateTimeMode(dt);
    }
}

// Swallows the key before the shared handler sees it, so no key gets through to it during the
// tutorial or once the game is lost.
void ScenePlay::onKeyReleased(engine::KeyCode key) {
    if (isTutorial || isGameLose) {
        return;
    }
    GameFrame::onKeyReleased(key);
}

void ScenePlay::buttonPause() {
    // Once the lose sequence runs, the game-over overlay is on its way and
    // stores the best; a pause panel's home button would leave first.
    if (isTutorial || isGameLose) {
        return;
    }
    GameFrame::buttonPause();
}

std::unique_ptr<BoardKeys> ScenePlay::makeBoardKeys() {
    return std::make_unique<BlockKeys>(*this);
}

bool ScenePlay::isPauseShown() const {
    // Reads the panel's own visibility instead of a separate flag, so the panel has to exist
    // before the first update outside the tutorial.
    return layerPause->isVisible();
}

// ---------------------------------------------------------------- driver

void ScenePlay::dumpRules(nlohmann::json& out) const {
    // The shared fields go in first, and this scene's keys are then added to the same object.
    GameFrame::dumpRules(out);
    nlohmann::json tray = nlohmann::json::array();
    for (const ObjectMoves* piece : arrItemTouch) {
        tray.push_back(describePiece(piece));
    }
    auto point = [](Vec2 p) { return nlohmann::json{p.x, p.y}; };
    out["board"] = gridColumns(board.content);
    out["boardShown"] = gridColumns(board.shown);
    out["boardNumBomb"] = gridColumns(board.numBomb);
    out["arrItemTouch"] = std::move(tray);
    out["isTutorial"] = isTutorial;
    out["idTouch"] = idTouch;
    out["indexTouch"] = indexTouch;
    out["isResume"] = isResume;
    out["numTypeMax"] = numTypeMax;
    out["pointStop"] = point(pointStop);
    out["pointDrop"] = point(pointDrop);
    // Becomes JSON null while no shadow position is set, which keeps it distinct from a real hover
    // at (0, 0).
    out["pointShadow"] = pointShadow ? point(*pointShadow) : nlohmann::json();
    out["pointBonus"] = point(pointBonus);
    out["numItemCreate"] = numItemCreate;
    out["isGameLose"] = isGameLose;
    out["typeLose"] = typeLose;
    out["numBombTurn"] = numBombTurn;
    out["timePlay"] = timePlay;
    out["timeCount"] = timeCount;
    out["timeAdmod"] = timeAdmod;
}

// Compares visibility and colour cell by cell, column by column from the bottom, and names the
// first difference, for example "cell (3, 7)". Bomb countdowns are not compared.
std::string ScenePlay::findBoardMismatch() const {
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            const ObjectItems* cell = arrItems[c][r];
            // A hidden cell keeps its colour too: an exploded bomb stays one.
            if (cell->isVisible() != board.shown.at(c, r) ||
                cell->getIndexColor() != board.content.at(c, r)) {
                return "cell (" + std::to_string(c) + ", " + std::to_string(r) + ")";
            }
        }
    }
    return "";
}

void ScenePlay::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    nlohmann::json columns = nlohmann::json::array();
    nlohmann::json bombs = nlohmann::json::array();
    for (int c = 0; c < kBoardSize; ++c) {
        nlohmann::json cells = nlohmann::json::array();
        for (int r = 0; r < kBoardSize; ++r) {
            const ObjectItems* cell = arrItems[c][r];
            cells.push_back(
                {{"indexColor", cell->getIndexColor()}, {"visible", cell->isVisible()}});
            // Chosen by colour and not by visibility, so an exploded bomb is still listed, with
            // visible false and numBomb 0.
            if (cell->getIndexColor() == kColourBomb) {
                bombs.push_back(
                    {{"cell", {c, r}}, {"numBomb", cell->numBomb}, {"visible", cell->isVisible()}});
            }
        }
        columns.push_back(std::move(cells));
    }
    nlohmann::json shadows = nlohmann::json::array();
    for (int slot = 0; slot < 3; ++slot) {
        // Adds position and scale in place to the arrItemTouch key that dumpRules also writes, so
        // a tray piece has one entry. Shadows are not part of the rules' state and get complete
        // entries of their own here.
        pieceShows(arrItemTouch[slot], out["arrItemTouch"][slot]);
        nlohmann::json shadow = describePiece(arrItemShadow[slot]);
        pieceShows(arrItemShadow[slot], shadow);
        shadows.push_back(std::move(shadow));
    }
    out["arrItems"] = std::move(columns);
    out["arrItemShadow"] = std::move(shadows);
    out["bombs"] = std::move(bombs);
}
