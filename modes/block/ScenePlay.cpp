#include "modes/block/ScenePlay.h"

#include "app/ControlAudio.h"
#include "app/ControlData.h"
#include "app/TradeHelper.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TextureCache.h"
#include "engine/core/Touch.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/FloatingLabel.h"
#include "frame/GameRandom.h"
#include "frame/SceneInput.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/common/ShapeFit.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

bool ScenePlay::isTutorial = false;
int ScenePlay::idTouch = -1;
bool ScenePlay::isResume = false;
int ScenePlay::numTypeMax = 23;

namespace {

using engine::Vec2;

constexpr engine::Color3B kGrey{166, 166, 166};
constexpr engine::Color3B kYellow{255, 255, 0};
const char* const kFont = "fonts/fonts_game.ttf";
constexpr int kBoardSize = 10;
constexpr int kColourCount = 5;
constexpr int kColourBomb = 5;
constexpr Vec2 kDealFrom{744.0f, 220.0f};
constexpr Vec2 kTutorialGoalCell{2.0f, 2.0f};
constexpr int kBombEvery = 5;
constexpr float kWaveSecondsPerStep = 0.05f;
constexpr float kAdvertEverySeconds = 60.0f;

constexpr int kZBackdrop = 0;
constexpr int kZBoard = 2;
constexpr int kZText = 3;
constexpr int kZEffect = 4;
constexpr int kZMessage = 6;

const char* const kLoseImages[] = {
    "img/text_outofmove.png",
    "img/text_outoftime.png",
    "img/text_explosion.png",
};

std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

Vec2 cellAt(int column, int row) {
    return {static_cast<float>(column), static_cast<float>(row)};
}

BoardPoint placeOf(Vec2 cell) {
    return {static_cast<int>(cell.x), static_cast<int>(cell.y)};
}

nlohmann::json describePiece(const ObjectMoves* piece) {
    return {{"indexShape", piece->getIndexShape()},
            {"indexColor", piece->getIndexColor()},
            {"indexLocation", piece->getIndexLocation()},
            {"visible", piece->isVisible()},
            {"position", {piece->getPositionX(), piece->getPositionY()}},
            {"scale", piece->getScale()}};
}

} // namespace

std::unique_ptr<engine::Scene> ScenePlay::createScene() {
    return engine::Scene::createWithLayer<ScenePlay>();
}

std::unique_ptr<ScenePlay> ScenePlay::create() {
    return engine::Scene::createLayer<ScenePlay>();
}

void ScenePlay::setIsExample(bool value) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("SP_tutorial", value);
    store->flush();
}

ScenePlay::ScenePlay() : GameFrame(FrameRules::block, &ScenePlay::createScene) {
    // The previous scene's images go, so this one starts with its own only.
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    cache->removeAllTextures();
    cache->removeUnusedTextures();
}

ScenePlay::~ScenePlay() = default;

bool ScenePlay::init() {
    if (!GameFrame::init()) {
        return false;
    }
    initStart();
    scheduleUpdate();
    SceneInput::listen(this, &ScenePlay::onKeyReleased, &ScenePlay::onTouchBegan,
                       &ScenePlay::onTouchMoved, &ScenePlay::onTouchEnded);
    return true;
}

// ---------------------------------------------------------------- set-up

void ScenePlay::initStart() {
    pointDrop = {0.0f, 0.0f};
    timeAdmod = 0.0f;
    numBombTurn = 0;
    modeGame = ControlData::getValueMode();
    numTypeMax = 23;

    auto backdrop = engine::Sprite::create("pop/bg_game.jpg");
    backdrop->setPosition(384, 640);
    backdrop->setColor(kGrey);
    addChild(std::move(backdrop), kZBackdrop);
    auto net = engine::Sprite::create("newimg/net.png");
    net->setPosition(384, 706);
    addChild(std::move(net), kZBackdrop);
    auto map = engine::Sprite::create("newimg/map.png");
    map->setPosition(384, 706);
    addChild(std::move(map), kZBackdrop);

    ObjectItems::varScreen = 0;
    ObjectMoves::varScreen = 0;

    initArrayItems();
    initItemTouch();
    initScoreInGame();
    initButtonInGame();
    initGameLose();
    initGamePause();
    initModeTime();

    engine::UserDefault* store = engine::UserDefault::getInstance();
    isTutorial = store->getBoolForKey("istutorial", true);
    store->setBoolForKey("istutorial", false);
    store->flush();
    initTutorial();
}

void ScenePlay::initArrayItems() {
    board = BlockBoard();
    for (int i = 0; i < kBoardSize; ++i) {
        for (int j = 0; j < kBoardSize; ++j) {
            ObjectItems* cell = ObjectItems::create(this);
            cell->setPosition(ObjectItems::convertToPointGame(cellAt(i, j)));
            arrItems[i][j] = cell;
        }
    }
}

void ScenePlay::initItemTouch() {
    indexTouch = -1;
    idTouch = -1;
    for (int slot = 0; slot < 3; ++slot) {
        arrItemTouch[slot] = ObjectMoves::create(this);
        arrItemTouch[slot]->setLocationStart(slot);
        ObjectMoves* shadow = ObjectMoves::create(this);
        shadow->setLocalZOrder(kZBoard);
        shadow->setVisible(false);
        arrItemShadow[slot] = shadow;
    }
    refreshItemTouch();
}

void ScenePlay::initScoreInGame() {
    score = 0;
    scoreShow = 0;
    scoreMax = ControlData::getValueScoreMax(ControlData::getValueMode());

    auto cup = engine::Sprite::create("newimg/cup.png");
    cup->setPosition(384, 1140);
    addChild(std::move(cup), kZBackdrop);

    auto shown = engine::Label::createWithTTF("00", kFont, 60);
    shown->setAnchorPoint({0.0f, 0.0f});
    shown->setPosition(444, 1080);
    labelScore = addChild(std::move(shown), kZText);

    auto best = engine::Label::createWithTTF(format("%d", scoreMax), kFont, 60);
    best->setAnchorPoint({1.0f, 0.0f});
    best->setColor(kYellow);
    best->setPosition(324, 1080);
    labelScoreMax = addChild(std::move(best), kZText);
}

void ScenePlay::initButtonInGame() {
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    auto pause = makePauseButton();
    pause->setPosition(698, 1210);
    itemPause = menu->addChild(std::move(pause));
    addChild(std::move(menu), kZText);
}

void ScenePlay::initGameLose() {
    isGameLose = false;
    initLayerDim();
}

void ScenePlay::initModeTime() {
    if (modeGame != 2) {
        return;
    }
    auto icon = engine::Sprite::create("newimg/icon_time.png");
    icon->setPosition(50, 1230);
    addChild(std::move(icon), kZBoard);
    timePlay = 60.0f;
    timeCount = 0.0f;
    auto label = engine::Label::createWithTTF("Time:60s", kFont, 40);
    label->setAnchorPoint({0.0f, 0.0f});
    label->setPosition(90, 1210);
    labelTime = addChild(std::move(label), kZText);
}

void ScenePlay::initTutorial() {
    if (!isTutorial) {
        return;
    }
    setIsExample(false);
    layerDim->setVisible(true);

    ObjectMoves* middle = arrItemTouch[1];
    Vec2 from = middle->getPosition();
    itemTutorial = ObjectMoves::create(layerDim);
    itemTutorial->setType(middle->getIndexShape(), middle->getIndexColor(), false);
    itemTutorial->setPosition(from);
    itemTutorial->setScale(ObjectMoves::scaleTray);

    Vec2 goal = ObjectItems::convertToPointGame(kTutorialGoalCell);
    itemTutorialGoal = ObjectMoves::create(layerDim);
    itemTutorialGoal->setType(middle->getIndexShape(), middle->getIndexColor(), false);
    itemTutorialGoal->setScale(1.0f);
    itemTutorialGoal->setPosition(goal);
    itemTutorialGoal->actionGameover();

    auto finger = engine::Sprite::create("img/finger.png");
    finger->setAnchorPoint({0.0f, 0.0f});
    finger->setPosition(from);
    spriteFinger = layerDim->addChild(std::move(finger), kZEffect);
    spriteFinger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.3f, goal), engine::DelayTime::create(0.2f),
        engine::MoveTo::create(0.3f, from))));
}

// ---------------------------------------------------------------- frame

void ScenePlay::onResume() {
    isResume = true;
}

void ScenePlay::update(float dt) {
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
            cell->updateSchedule(dt);
        }
    }
    if (!isPauseShown() && !isGameLose) {
        updateTimeMode(dt);
    }
}

void ScenePlay::dropDrag() {
    idTouch = -1;
    // The lines the held piece would have completed must not keep its colour.
    clearDataShadowEat();
    for (ObjectMoves* piece : arrItemTouch) {
        if (piece->isVisible()) {
            piece->setLocationBegin();
        }
    }
    for (ObjectMoves* shadow : arrItemShadow) {
        shadow->setVisible(false);
    }
}

void ScenePlay::updateScheduleAdmod(float dt) {
    timeAdmod += dt;
    if (timeAdmod > kAdvertEverySeconds) {
        timeAdmod = 0.0f;
        TradeHelper::showAdmob(true);
    }
}

// ---------------------------------------------------------------- the tray

void ScenePlay::refreshItemTouch() {
    for (int slot = 0; slot < 3; ++slot) {
        int shape = GameRandom::draw(numTypeMax);
        int colour = GameRandom::draw(kColourCount);
        arrItemTouch[slot]->setType(shape, colour, false);
        arrItemShadow[slot]->setType(shape, colour, true);
        arrItemShadow[slot]->setVisible(false);
    }
}

void ScenePlay::loadNextItemTouch() {
    for (int slot = 0; slot < 3; ++slot) {
        ObjectMoves* piece = arrItemTouch[slot];
        if (piece->isVisible()) {
            continue;
        }
        // Both draws happen for every empty slot, used or not, so the
        // sequence of deals does not depend on which slot was played.
        int shape = GameRandom::draw(numTypeMax);
        int colour = GameRandom::draw(kColourCount);
        if (slot < 2) {
            ObjectMoves* next = arrItemTouch[slot + 1];
            piece->setMoveNewTurn(next->getIndexShape(), next->getIndexColor(), false,
                                  next->getPosition());
            next->setVisible(false);
        } else {
            piece->setMoveNewTurn(shape, colour, false, kDealFrom);
        }
        arrItemShadow[slot]->setType(piece->getIndexShape(), piece->getIndexColor(), true);
        arrItemShadow[slot]->setVisible(false);
    }
}

bool ScenePlay::isShapeSame(Vec2 cell, int shape) const {
    return shapeFits(board.shown, ObjectItems::arrShape[shape], placeOf(cell));
}

bool ScenePlay::isStopMove(Vec2 cell) const {
    return isShapeSame(cell, arrItemTouch[indexTouch]->getIndexShape());
}

bool ScenePlay::isStopMoveAuto(Vec2 cell) {
    if (!isStopMove(cell)) {
        return false;
    }
    pointStop = cell;
    return true;
}

void ScenePlay::loadItemShadow(Vec2 cell, int shape) {
    clearDataShadowEat();
    int colour = arrItemTouch[indexTouch]->getIndexColor();
    auto skin = [&](bool isColumn, int line) {
        for (int j = 0; j < kBoardSize; ++j) {
            BoardPoint place = isColumn ? BoardPoint{line, j} : BoardPoint{j, line};
            if (board.shown(place)) {
                arrItems[place.column][place.row]->statusEatting(colour);
            }
        }
    };
    CompletedLines lines =
        linesCompletedBy(board.shown, ObjectItems::arrShape[shape], placeOf(cell));
    for (int c : lines.columns) {
        skin(true, c);
    }
    for (int r : lines.rows) {
        skin(false, r);
    }
}

void ScenePlay::clearDataShadowEat() {
    for (auto& column : arrItems) {
        for (ObjectItems* cell : column) {
            if (cell->isVisible()) {
                cell->statusNornal();
            }
        }
    }
}

// ---------------------------------------------------------------- touches

int ScenePlay::slotAt(Vec2 location) const {
    for (int slot = 0; slot < 3; ++slot) {
        const ObjectMoves* piece = arrItemTouch[slot];
        if (piece->isVisible() && piece->getBoundingBox().containsPoint(location)) {
            return slot;
        }
    }
    return -1;
}

void ScenePlay::grabPiece(int slot, const engine::Touch* touch) {
    idTouch = touch->getId();
    indexTouch = slot;
    pointShadow.reset();
    ObjectMoves* piece = arrItemTouch[slot];
    piece->setTouchBegan(touch->getLocation());
    ObjectMoves* shadow = arrItemShadow[slot];
    if (!shadow->isVisible()) {
        shadow->setScale(1.0f);
        shadow->setPosition(piece->getPosition());
    }
}

bool ScenePlay::onTouchBegan(engine::Touch* touch) {
    if (isGameLose) {
        idTouch = -1;
        return false;
    }
    if (isPauseShown()) {
        // A piece another finger still holds would be left hanging over the
        // board with its shadow: it goes home.
        if (idTouch != -1) {
            dropDrag();
        }
        hiddenPause();
        return false;
    }
    if (idTouch != -1) {
        return false;
    }
    checkGameOver();
    Vec2 location = touch->getLocation();
    ObjectMoves* middle = arrItemTouch[1];
    if (isTutorial && middle->isVisible() && middle->getBoundingBox().containsPoint(location)) {
        layerDim->setVisible(false);
        // The middle piece is taken even if another lies under the finger.
        bool shadowShown = arrItemShadow[1]->isVisible();
        grabPiece(1, touch);
        if (!shadowShown) {
            return true;
        }
    }
    int slot = slotAt(location);
    if (slot < 0) {
        return false;
    }
    grabPiece(slot, touch);
    return true;
}

void ScenePlay::onTouchMoved(engine::Touch* touch) {
    if (touch->getId() != idTouch) {
        return;
    }
    Vec2 location = touch->getLocation();
    Vec2 p(location.x, location.y + ObjectMoves::liftAboveFinger);
    Vec2 cell = ObjectItems::referenceToMatrixPoint(p);
    arrItemTouch[indexTouch]->setPosition(p);
    ObjectMoves* shadow = arrItemShadow[indexTouch];
    if (isStopMoveAuto(cell)) {
        if (pointShadow != cell) {
            pointShadow = cell;
            shadow->setVisible(true);
            shadow->setPosition(ObjectItems::convertToPointGame(cell));
            loadItemShadow(cell, shadow->getIndexShape());
        }
        return;
    }
    if (pointShadow != cell) {
        clearDataShadowEat();
    }
    shadow->setVisible(false);
    pointShadow = cell;
}

void ScenePlay::onTouchEnded(engine::Touch* touch) {
    if (touch->getId() != idTouch) {
        return;
    }
    idTouch = -1;
    ObjectMoves* piece = arrItemTouch[indexTouch];
    if (arrItemShadow[indexTouch]->isVisible()) {
        arrItemShadow[indexTouch]->setVisible(false);
    }
    if (isPauseShown()) {
        clearDataShadowEat();
        piece->setLocationBegin();
        piece->setVisible(true);
        ControlAudio::runSoundBack();
        return;
    }
    Vec2 location = touch->getLocation();
    pointDrop = ObjectItems::referenceToMatrixPoint(
        {location.x, location.y + ObjectMoves::liftAboveFinger});
    clearDataShadowEat();
    pointBonus = location;
    if (isStopMoveAuto(pointDrop)) {
        placePiece();
        return;
    }
    if (isTutorial) {
        layerDim->setVisible(true);
    }
    piece->setTouchEnded();
    ControlAudio::runSoundBack();
}

void ScenePlay::placePiece() {
    Vec2 origin = pointStop - Vec2(2.0f, 2.0f);
    ObjectMoves* piece = arrItemTouch[indexTouch];
    if (isTutorial) {
        createWithShape(origin);
        piece->setVisible(false);
        callEatingItems();
        checkGameOver();
        removeTutorial();
        return;
    }
    piece->setVisible(false);
    createWithShape(origin);
    callEatingItems();
    checkGameOver();
    updateFontsBomb();
}

void ScenePlay::onKeyReleased(engine::KeyCode key) {
    if (isTutorial || isGameLose) {
        return;
    }
    GameFrame::onKeyReleased(key);
}

void ScenePlay::buttonPause() {
    if (isTutorial) {
        return;
    }
    GameFrame::buttonPause();
}

bool ScenePlay::isPauseShown() const {
    return layerPause->isVisible();
}

// ---------------------------------------------------------------- placement

void ScenePlay::createWithShape(Vec2 origin) {
    numItemCreate = 0;
    const ObjectMoves* piece = arrItemTouch[indexTouch];
    int shape = piece->getIndexShape();
    int colour = piece->getIndexColor();
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (ObjectItems::arrShape[shape][x][y]) {
                BoardPoint place{static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y};
                board.put(place, colour);
                arrItems[place.column][place.row]->setIndexColor(colour);
                numItemCreate += 1;
            }
        }
    }
}

void ScenePlay::callEatingItems() {
    for (auto& column : arrItems) {
        for (ObjectItems* cell : column) {
            cell->isEat = false;
        }
    }
    CompletedLines full = fullLines(board.filled());
    for (int c : full.columns) {
        for (ObjectItems* cell : arrItems[c]) {
            cell->isEat = true;
        }
    }
    for (int r : full.rows) {
        for (auto& column : arrItems) {
            column[r]->isEat = true;
        }
    }
    int lines = static_cast<int>(full.columns.size() + full.rows.size());

    if (lines == 0) {
        ControlAudio::runSoundDown();
        int points = 10 * numItemCreate;
        score += points;
        displayScoreBonus(points);
    } else {
        int points = 50 * lines * (lines + 1);
        bonusFontsTime(5 * lines, {pointBonus.x, pointBonus.y + 500.0f});
        score += points;
        displayScoreBonus(points);
        ControlAudio::soundEating();
    }

    int order = 0;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            ObjectItems* cell = arrItems[c][r];
            if (!cell->isEat) {
                continue;
            }
            float steps = std::abs(pointDrop.x - static_cast<float>(c)) +
                          std::abs(pointDrop.y - static_cast<float>(r));
            board.clear({c, r});
            cell->runActionEat(order++, kWaveSecondsPerStep * steps);
        }
    }
}

void ScenePlay::displayScoreBonus(int points) {
    pointBonus.x = std::clamp(pointBonus.x, 150.0f, 650.0f);
    FloatingLabel::show(*this, FloatingLabel::plus(points), {pointBonus.x, pointBonus.y + 400.0f},
                        getFrameRules().score.floating);
}

void ScenePlay::updateScoreInGame() {
    // The block preset rolls 10 a frame with plain texts.
    updateFontsScore(0.0f);
}

void ScenePlay::checkGameOver() {
    loadNextItemTouch();
    if (isLoseGame()) {
        requestGameLose(loseOutOfMoves);
    }
}

bool ScenePlay::isLoseGame() {
    for (const ObjectMoves* piece : arrItemTouch) {
        if (!piece->isVisible()) {
            continue;
        }
        if (shapeFitsAnywhere(board.shown, ObjectItems::arrShape[piece->getIndexShape()])) {
            return false;
        }
    }
    for (ObjectMoves* piece : arrItemTouch) {
        piece->actionGameover();
    }
    return true;
}

void ScenePlay::requestGameLose(int reason) {
    if (isGameLose) {
        return;
    }
    typeLose = reason;
    displayGameLose();
}

void ScenePlay::displayGameLose() {
    isGameLose = true;
    // A piece still held when the game ends (mode 2's clock running out
    // under the finger) goes home: its release must not score after the end.
    if (idTouch != -1) {
        dropDrag();
    }
    auto message = engine::Sprite::create(kLoseImages[typeLose]);
    message->setPosition(-400, 600);
    spriteLose = addChild(std::move(message), kZMessage);
    spriteLose->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::MoveTo::create(0.8f, {384, 600})),
        engine::DelayTime::create(2.5f), engine::MoveTo::create(0.2f, {1200, 600}),
        engine::CallFunc::create([this] {
            spriteLose->removeFromParentAndCleanup(true);
            spriteLose = nullptr;
            displayGameOver();
        })));
}

// ---------------------------------------------------------------- modes

void ScenePlay::updateTimeMode(float dt) {
    if (modeGame != 2) {
        return;
    }
    timeCount += dt;
    if (timeCount <= 1.0f) {
        return;
    }
    timeCount -= 1.0f;
    timePlay -= 1.0f;
    if (timePlay <= 0.0f) {
        requestGameLose(loseOutOfTime);
    } else {
        labelTime->setString(format("Time:%ds", static_cast<int>(timePlay)));
    }
}

void ScenePlay::bonusFontsTime(int seconds, Vec2 point) {
    if (modeGame != 2) {
        return;
    }
    timePlay += static_cast<float>(seconds);
    auto label = engine::Label::createWithTTF(format("+ %ds", seconds), kFont, 50);
    label->setPosition(point);
    label->setScale(0.01f);
    engine::Label* shown = addChild(std::move(label), kZEffect);
    shown->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
        engine::DelayTime::create(0.4f), engine::MoveBy::create(0.5f, {0, 80}),
        engine::RemoveSelf::create()));
}

void ScenePlay::updateFontsBomb() {
    if (modeGame != 1) {
        return;
    }
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            if (board.content.at(c, r) != kColourBomb || !board.shown.at(c, r)) {
                continue;
            }
            bool exploded = board.countDown({c, r});
            arrItems[c][r]->subBomb();
            if (exploded) {
                requestGameLose(loseExplosion);
            }
        }
    }
    numBombTurn += 1;
    if (numBombTurn < kBombEvery) {
        return;
    }
    numBombTurn = 0;
    bool anyBlock = false;
    for (int c = 0; c < kBoardSize && !anyBlock; ++c) {
        for (int r = 0; r < kBoardSize && !anyBlock; ++r) {
            anyBlock = board.isBlock({c, r});
        }
    }
    if (!anyBlock) {
        return;
    }
    BoardPoint target;
    do {
        target.column = GameRandom::draw(kBoardSize);
        target.row = GameRandom::draw(kBoardSize);
    } while (!board.isBlock(target));
    board.put(target, kColourBomb);
    arrItems[target.column][target.row]->setIndexColor(kColourBomb);
}

void ScenePlay::removeTutorial() {
    layerDim->removeAllChildren();
    // Ended with a side piece, the veil would still be up: the whole game
    // dimmed, and the pause overlay, which does not open over the veil,
    // out of reach.
    layerDim->setVisible(false);
    itemTutorial = nullptr;
    itemTutorialGoal = nullptr;
    spriteFinger = nullptr;
    isTutorial = false;
}

// ---------------------------------------------------------------- driver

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
            if (cell->getIndexColor() == kColourBomb) {
                bombs.push_back(
                    {{"cell", {c, r}}, {"numBomb", cell->numBomb}, {"visible", cell->isVisible()}});
            }
        }
        columns.push_back(std::move(cells));
    }
    nlohmann::json tray = nlohmann::json::array();
    nlohmann::json shadows = nlohmann::json::array();
    for (int slot = 0; slot < 3; ++slot) {
        tray.push_back(describePiece(arrItemTouch[slot]));
        shadows.push_back(describePiece(arrItemShadow[slot]));
    }
    auto point = [](Vec2 p) { return nlohmann::json{p.x, p.y}; };
    out["modeGame"] = modeGame;
    out["arrItems"] = std::move(columns);
    out["arrItemTouch"] = std::move(tray);
    out["arrItemShadow"] = std::move(shadows);
    out["bombs"] = std::move(bombs);
    out["isTutorial"] = isTutorial;
    out["idTouch"] = idTouch;
    out["indexTouch"] = indexTouch;
    out["isResume"] = isResume;
    out["numTypeMax"] = numTypeMax;
    out["pointStop"] = point(pointStop);
    out["pointDrop"] = point(pointDrop);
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
