#include "modes/block/ScenePlay.h"

#include "app/ControlData.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/ImageButton.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"

bool ScenePlay::isTutorial = false;
int ScenePlay::idTouch = -1;
bool ScenePlay::isResume = false;
int ScenePlay::numTypeMax = 23;

namespace {

constexpr engine::Color3B kGrey{166, 166, 166};

} // namespace

std::unique_ptr<engine::Scene> ScenePlay::createScene() {
    auto scene = engine::Scene::create();
    if (auto layer = create()) {
        scene->addChild(std::move(layer));
    }
    return scene;
}

std::unique_ptr<ScenePlay> ScenePlay::create() {
    auto layer = std::make_unique<ScenePlay>();
    if (!layer->init()) {
        return nullptr;
    }
    return layer;
}

ScenePlay::ScenePlay() {
    // The previous scene's images go, so this one starts with its own only.
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    cache->removeAllTextures();
    cache->removeUnusedTextures();
}

ScenePlay::~ScenePlay() = default;

bool ScenePlay::init() {
    if (!Layer::init()) {
        return false;
    }
    initStart();
    scheduleUpdate();

    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyReleased = [this](engine::KeyCode key) { onKeyReleased(key); };
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(keys), this);

    auto touches = std::make_unique<engine::EventListenerTouchOneByOne>();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch* t) { return onTouchBegan(t); };
    touches->onTouchMoved = [this](engine::Touch* t) { onTouchMoved(t); };
    touches->onTouchEnded = [this](engine::Touch* t) { onTouchEnded(t); };
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(touches), this);
    return true;
}

void ScenePlay::initStart() {
    pointDrop = {0.0f, 0.0f};
    timeAdmod = 0.0f;
    numBombTurn = 0;
    modeGame = ControlData::getValueMode();
    numTypeMax = 23;

    auto backdrop = engine::Sprite::create("pop/bg_game.jpg");
    backdrop->setPosition(384, 640);
    backdrop->setColor(kGrey);
    addChild(std::move(backdrop), 0);
    auto net = engine::Sprite::create("newimg/net.png");
    net->setPosition(384, 706);
    addChild(std::move(net), 0);
    auto map = engine::Sprite::create("newimg/map.png");
    map->setPosition(384, 706);
    addChild(std::move(map), 0);

    ObjectItems::varScreen = 0;
    ObjectMoves::varScreen = 0;

    initArrayItems();
    initButtonInGame();
}

void ScenePlay::initArrayItems() {
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            ObjectItems* cell = ObjectItems::create(this);
            cell->setPosition(
                ObjectItems::convertToPointGame({static_cast<float>(i), static_cast<float>(j)}));
            arrItems[i][j] = cell;
        }
    }
}

void ScenePlay::initButtonInGame() {
    auto menu = engine::Menu::create();
    menu->setPosition(0, 0);
    auto pause = makeImageButton("newimg/button_pause.png", [this] { buttonPause(); });
    pause->setPosition(698, 1210);
    menu->addChild(std::move(pause));
    addChild(std::move(menu), 3);
}

void ScenePlay::buttonPause() {}

void ScenePlay::update(float dt) {
    if (isResume) {
        isResume = false;
        idTouch = -1;
    }
    if (!isTutorial) {
        for (auto& column : arrItems) {
            for (ObjectItems* cell : column) {
                cell->updateSchedule(dt);
            }
        }
    }
}

bool ScenePlay::onTouchBegan(engine::Touch*) {
    return false;
}

void ScenePlay::onTouchMoved(engine::Touch*) {}

void ScenePlay::onTouchEnded(engine::Touch*) {}

void ScenePlay::onKeyReleased(engine::KeyCode) {}

void ScenePlay::dumpState(nlohmann::json& out) const {
    nlohmann::json columns = nlohmann::json::array();
    for (const auto& column : arrItems) {
        nlohmann::json cells = nlohmann::json::array();
        for (const ObjectItems* cell : column) {
            cells.push_back(
                {{"indexColor", cell->getIndexColor()}, {"visible", cell->isVisible()}});
        }
        columns.push_back(std::move(cells));
    }
    out["modeGame"] = modeGame;
    out["arrItems"] = std::move(columns);
    out["isTutorial"] = isTutorial;
    out["idTouch"] = idTouch;
    out["isResume"] = isResume;
    out["numTypeMax"] = numTypeMax;
    out["pointDrop"] = {pointDrop.x, pointDrop.y};
    out["timeAdmod"] = timeAdmod;
    out["numBombTurn"] = numBombTurn;
}
