// The pop scene's set-up, geometry, per-frame update, tap and dealing, and
// its part of the driver's dump. The turn is in ScenePopTurn.cpp, the levels
// in ScenePopLevel.cpp.
#include "modes/pop/ScenePop.h"

#include "app/ControlAudio.h"
#include "engine/core/Touch.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "frame/GameRandom.h"
#include "frame/ImageButton.h"
#include "modes/kit/CellBoardDump.h"
#include "modes/kit/CellCursorKeys.h"

#include <cmath>
#include <string>

namespace {

using engine::Vec2;

// Cells are added at z-order 2, so the texts are drawn over them and the notice band over both.
constexpr int kZText = 3;
constexpr float kTextSize = 40.0f;
constexpr int kZToast = 5;
// The top row is 9, so a dealt cell starts two rows above it.
constexpr float kDealFromRow = 11.0f;

// Tells the notices apart by the file of the band's first child. A hidden or childless band gives
// null; a first child that is another picture, or no sprite at all, reads as the target notice.
const char* noticeOf(const engine::LayerColor* band) {
    if (!band->isVisible() || band->getChildren().empty()) {
        return nullptr;
    }
    const auto* picture = dynamic_cast<const engine::Sprite*>(band->getChildren().front().get());
    return picture && picture->getFileName() == "fonts/text_level.png" ? "level" : "target";
}

} // namespace

// The names are indexed by the enum's value, so their order must follow PopStatus. The range check
// keeps a stray value from reading past the table.
const char* ScenePop::statusName(int value) {
    static const char* const kNames[] = {"Begin",    "ShowTarget", "SelectItems", "Destroy",
                                         "MoveDown", "MoveCenter", "Bonus",       "Gameover"};
    return value >= Begin && value <= Gameover ? kNames[value] : "unknown";
}

ScenePop::ScenePop() : ModeScene(FrameRules::pop) {}

ScenePop::~ScenePop() = default;

void ScenePop::listenInput() {
    listenBoard(BoardTouchGuard::bind<ScenePop>(this, {.began = &ScenePop::onTouchBegan}));
}

// ---------------------------------------------------------------- set-up

void ScenePop::initStart() {
    initScores();
    numColor = 5;
    numFireWork = 0;
    isWait = false;
    level = 0;
    // Must be set before initLabels, which puts it into the target label's first text. The target
    // is already level 1's while the level counter still stands at 0.
    scoreTarget = returnScoreTarget(1);

    initBackdrop();

    initLabels();
    arrItems.build([this](int, int) { return ObjectItemPop::create(this); });
    initButtons();
    initLayerDim();
    initGamePause();
    initLayerToast();
    sendStatusShowTarget();
}

void ScenePop::initLabels() {
    initLabelScoreMax();
    // The text is a placeholder; sendStatusBegin writes the real level number.
    labelLevel = addText("Level: 00", kTextSize, {50.0f, 1220.0f}, kZText);
    labelLevel->setAnchorPoint({0.0f, 0.0f});
    labelTarget =
        addText("Target: " + std::to_string(scoreTarget), kTextSize, {300.0f, 1220.0f}, kZText);
    labelTarget->setAnchorPoint({0.0f, 0.0f});
    initLabelScore();
}

void ScenePop::initButtons() {
    engine::Menu* menu = initPauseMenu();
    auto undo = makeImageButton("newimg/button_undo.png", [this] { buttonUndo(); });
    undo->setPosition(690, 1100);
    // The menu takes over the button and the field keeps the pointer, which must be set before
    // showUndoAvailable tags and tints the button.
    itemUndo = menu->addChild(std::move(undo));
    // Unavailable until a pop takes a copy.
    showUndoAvailable(false);
}

void ScenePop::initLayerToast() {
    auto band = engine::LayerColor::create({0, 255, 0, 160}, 768.0f, 300.0f);
    band->setAnchorPoint({0.0f, 0.5f});
    band->setPosition(0, 490);
    band->setVisible(false);
    layerToast = addChild(std::move(band), kZToast);
}

// ---------------------------------------------------------------- geometry

Vec2 ScenePop::convertToPointGame(Vec2 p) {
    return {boards::pop.centreX(p.x), boards::pop.centreY(p.y)};
}

// Adding half a pitch before truncating picks the nearest cell centre: 2.6 pitches from the first
// centre becomes 3.1 and reads 3. Truncation goes toward zero, so -1.4 pitches becomes -0.9 and
// still reads 0, while -1.6 becomes -1.1 and reads -1, off the board.
Vec2 ScenePop::referenceToMatrixPoint(Vec2 q) {
    const float half = boards::pop.pitch / 2.0f;
    return {std::trunc((q.x - boards::pop.firstX + half) / boards::pop.pitch),
            std::trunc((q.y - boards::pop.firstY + half) / boards::pop.pitch)};
}

bool ScenePop::isInMatrix(Vec2 p) {
    return boards::pop.contains(p.x, p.y);
}

// No half pitch is added here, so 2.9 pitches reads 2, not 3. Slightly negative values are pushed
// well off the board instead of collapsing to 0: -0.3 gives -2, as does -2.5, and -1 never comes
// out.
Vec2 ScenePop::convertToMatrixGame(Vec2 q) {
    auto read = [](float v) {
        if (v > -2.0f && v < 0.0f) {
            v = -2.0f;
        }
        return std::trunc(v);
    };
    return {read((q.x - boards::pop.firstX) / boards::pop.pitch),
            read((q.y - boards::pop.firstY) / boards::pop.pitch)};
}

// ---------------------------------------------------------------- frame

void ScenePop::update(float dt) {
    updateScheduleParFireWork(dt);
    updateFontsScore(dt);
    arrItems.updateSchedule(dt);
    // The pause holds the turn; the fireworks, the score roll and the pop
    // frames above run on.
    if (layerDim->isVisible()) {
        return;
    }
    // A wait takes the whole frame, including the one in which it ends, so the state's own work
    // resumes a frame later at the earliest. Behind the veil the wait does not advance either.
    if (isWait) {
        updateProgramWait(dt);
        return;
    }
    switch (status) {
    case Begin:
        updateStatusBegin(dt);
        break;
    case Destroy:
        updateStatusDestroy(dt);
        break;
    case MoveDown:
        updateStatusMoveDown(dt);
        break;
    case MoveCenter:
        updateStatusMoveCenter(dt);
        break;
    case Bonus:
        updateStatusBonus(dt);
        break;
    case Gameover:
        updateStatusGameover(dt);
        break;
    // ShowTarget and SelectItems come here: they have no work per frame and are left by a notice's
    // action or a tap.
    default:
        break;
    }
}

// ---------------------------------------------------------------- the board

bool ScenePop::onTouchBegan(engine::Touch* touch) {
    // The guard keeps this handler from the veil; in every state but
    // SelectItems the touch is claimed and does nothing.
    if (status != SelectItems) {
        return true;
    }
    Vec2 p = referenceToMatrixPoint(touch->getLocation());
    // This test must come before the colour lookup below, which needs a place on the board that
    // holds a cell.
    if (!isActive(p)) {
        ControlAudio::runSoundBack();
        return true;
    }
    // Only a tap that pops takes the copy: a lone cell's tap changes
    // nothing, and must not replace the copy of the pop before it.
    int colour = board(cellOf(p));
    if (isNeighborColor(p, colour)) {
        // The copy has to be taken while the board still holds the group that the next call sets
        // popping.
        saveGameBefore();
        sendStatusDestroy(p, colour);
    }
    return true;
}

bool ScenePop::isActive(Vec2 p) const {
    // The bounds test comes first so that the board is never read outside its places.
    return isInMatrix(p) && board(cellOf(p)) != kEmpty;
}

bool ScenePop::isNeighborColor(Vec2 p, int c) const {
    return hasNeighbourOfColour(board, cellOf(p), c);
}

// Replaces groupDepth as a whole, so no depth of an earlier group survives there, and mirrors the
// new depths on the cells. Only cells of the group are written; the tags and isVisit flags of the
// others stay as they were. Tapping the left end of a lone row of three gives depths 0, 1, 2 and
// indexTickerMax 2.
void ScenePop::callTickerItemsSelect(Vec2 p) {
    ColourGroup group = findColourGroup(board, cellOf(p));
    groupDepth = group.depth;
    indexTickerMax = group.deepest;
    for (int c = 0; c < board.columns(); ++c) {
        for (int r = 0; r < board.rows(); ++r) {
            if (groupDepth.at(c, r) != kNoDepth) {
                arrItems.at(c, r)->isVisit = true;
                arrItems.at(c, r)->setTag(groupDepth.at(c, r));
            }
        }
    }
}

// Clears the board for a new deal; level and scoreTarget must already be those of the level to
// come, since the labels are written from them. Board and cells are emptied together so that they
// keep agreeing, and the dealing relies on finding every place empty.
void ScenePop::sendStatusBegin() {
    board.fill(kEmpty);
    for (int c = 0; c < arrItems.columns(); ++c) {
        for (int r = 0; r < arrItems.rows(); ++r) {
            arrItems.at(c, r)->setVisible(false);
        }
    }
    // A copy from the level before would bring its board and score back into this one.
    gameBefore.reset();
    showUndoAvailable(false);
    std::string number = std::to_string(level);
    // Pads to two digits: 7 shows as 07, 12 as 12.
    labelLevel->setString("Level: " + (level < 10 ? "0" + number : number));
    blink(labelLevel);
    labelTarget->setString("Target: " + std::to_string(scoreTarget));
    blink(labelTarget);
    status = Begin;
}

// Deals one cell a call, whatever the frame time: each call scans from the start for the first
// empty place, fills it and returns. The board itself records the progress, so no counter is kept.
// A 10 x 10 board takes 100 calls, and the next one finds nothing empty and opens the board to
// taps.
void ScenePop::updateStatusBegin(float /*dt*/) {
    // A snake: even rows left to right, odd rows right to left.
    for (int r = 0; r < board.rows(); ++r) {
        for (int i = 0; i < board.columns(); ++i) {
            // In row 1, i = 0 gives column 9, right above the cell dealt last in row 0.
            int c = r % 2 == 0 ? i : board.columns() - 1 - i;
            if (board.at(c, r) != kEmpty) {
                continue;
            }
            int colour = GameRandom::draw(numColor);
            // The place counts as filled at once, though its cell is still sliding down, so the
            // next frame moves on to the next place.
            board.at(c, r) = colour;
            arrItems.at(c, r)->setTypeWithMove(
                colour, convertToPointGame({static_cast<float>(c), kDealFromRow}),
                convertToPointGame(pointOf({c, r})));
            return;
        }
    }
    sendStatusSelectItems();
}

// The state alone lets taps through, so after a deal one may arrive while the last cells are still
// sliding in; the board is already full by then.
void ScenePop::sendStatusSelectItems() {
    status = SelectItems;
}

// ---------------------------------------------------------------- driver

void ScenePop::dumpRules(nlohmann::json& out) const {
    GameFrame::dumpRules(out);
    out["status"] = statusName(status);
    out["level"] = level;
    out["scoreTarget"] = scoreTarget;
    out["numColor"] = numColor;
    out["board"] = gridColumns(board);
    out["groupDepth"] = gridColumns(groupDepth);
    out["gameBefore"] =
        gameBefore ? nlohmann::json{{"arrTypeBefore", gridColumns(gameBefore->arrTypeBefore)},
                                    {"scoreBefore", gameBefore->scoreBefore}}
                   : nlohmann::json();
    out["isWait"] = isWait;
    out["timeWait"] = timeWait;
    out["timeWaitMax"] = timeWaitMax;
    out["pointTouch"] = {pointTouch.x, pointTouch.y};
    out["indexColorSelect"] = indexColorSelect;
    out["indexTicker"] = indexTicker;
    out["indexTickerMax"] = indexTickerMax;
    out["numEat"] = numEat;
    out["timeDestroy"] = timeDestroy;
    out["numBonus"] = numBonus;
    out["timeBonus"] = timeBonus;
    out["scoreBonus"] = scoreBonus;
    out["numFireWork"] = numFireWork;
    out["timeFireWork"] = timeFireWork;
}

std::string ScenePop::findBoardMismatch() const {
    return findMismatch(arrItems, board);
}

void ScenePop::dumpState(nlohmann::json& out) const {
    GameFrame::dumpState(out);
    out["arrItems"] = dumpCells(arrItems);
    engine::Color3B tint = itemUndo->getColor();
    out["itemUndo"] = {{"tag", itemUndo->getTag()}, {"color", {tint.r, tint.g, tint.b}}};
    out["labelLevel"] = labelLevel->getString();
    out["labelTarget"] = labelTarget->getString();
    // The bonus label's field starts out null, so its text is read only once a label exists.
    out["labelBonus"] = labelBonus ? nlohmann::json(labelBonus->getString()) : nlohmann::json();
    const char* notice = noticeOf(layerToast);
    out["layerToast"] = {{"visible", layerToast->isVisible()},
                         {"scale", {layerToast->getScaleX(), layerToast->getScaleY()}},
                         {"notice", notice ? nlohmann::json(notice) : nlohmann::json()}};
}

std::unique_ptr<BoardKeys> ScenePop::makeBoardKeys() {
    auto keys = std::make_unique<CellCursorKeys>(boards::pop);
    // The button is looked up through the scene when the function is called, not when the keys are
    // made, so the field may still be null at binding time.
    auto undo = [this]() -> engine::Node* { return itemUndo; };
    keys->bindButton({engine::KeyCode::U}, undo);
    keys->bindButton({engine::KeyCode::Z, engine::keymod::kCtrl}, undo);
    return keys;
}
