/*
 * Builds the main menu and turns a touch, a key or a button into a scene change, a panel or a
 * page. init() builds the picture and then attaches the listeners; onEnter() queues the pictures
 * for decoding. A touched icon sets indexMode and calls buttonPlay(), which stores the mode and
 * replaces the scene. isStart, false until then, blocks further touches and the scores key once a
 * mode has been started.
 */
#include "menu/SceneMenu.h"

#include "app/ControlAudio.h"
#include "app/ControlData.h"
#include "app/DesignFrame.h"
#include "app/ScoresPanel.h"
#include "app/TradeHelper.h"
#include "engine/action/FadeIn.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/TextureCache.h"
#include "engine/core/Touch.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "frame/ImageButton.h"
#include "frame/KeyboardLayer.h"
#include "frame/ModeParts.h"
#include "frame/RecordsNotice.h"
#include "frame/SceneInput.h"
#include "frame/SceneRoutes.h"
#include "frame/StoreLinks.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

constexpr int kButtonsZ = 3;
constexpr int kLogoZ = 5;
constexpr engine::Vec2 kLogoAt{384.0f, 1130.0f};
constexpr float kButtonsY = 175.0f;
constexpr float kIconFadeSeconds = 0.2f;
constexpr int kFocusRingZ = 10;
constexpr float kFirstIconY = 970.0f;
constexpr float kIconSpacing = 110.0f;
// The lowest centre an icon (98 high) may have: clear of the buttons' tops
// (150 high at kButtonsY).
constexpr float kLowestIconY = 310.0f;

// The pictures a mode's scene shows as it opens, decoded ahead while the
// menu shows (the texture cache's preload), so the tap that opens the mode
// played last (the first one, at first) decodes next to nothing; the other
// modes share the frame's pictures with it, and theirs follow, top row
// first, as far as the cache's budget goes. A name left out or gone stale
// costs only that picture's decoding at the tap.
constexpr std::initializer_list<const char*> kFramePictures = {
    "pop/bg_game.jpg",          "newimg/button_pause.png", "pause/pause_logo.png",
    "pause/pause_continue.png", "pause/pause_replay.png",  "pause/pause_music_on.png",
    "pause/pause_ranking.png",  "pause/pause_mystore.png", "pause/pause_rateme.png",
    "pause/pause_home.png"};
constexpr ImageButtonEntry<SceneMenu> kButtons[] = {
    {"menu/button_highscore.png", {96.0f, kButtonsY}, &SceneMenu::buttonHighscore},
    {"menu/button_rate.png", {288.0f, kButtonsY}, &SceneMenu::buttonRate},
    {"menu/button_more_game.png", {480.0f, kButtonsY}, &SceneMenu::buttonDownload},
    {"menu/button_exit.png", {672.0f, kButtonsY}, &SceneMenu::buttonExit},
};

} // namespace

// Filled during static initialisation, one file per row, so index i means mode i here, in
// arrMenuPosIcon and in arrIconMode alike.
const std::array<std::string, SceneMenu::kModeCount> SceneMenu::arrMenuModeGameIcon = [] {
    std::array<std::string, kModeCount> files;
    for (int i = 0; i < kModeCount; ++i) {
        files[i] = modetable::iconFile(i);
    }
    return files;
}();

const std::array<engine::Vec2, SceneMenu::kModeCount> SceneMenu::arrMenuPosIcon = [] {
    std::array<engine::Vec2, kModeCount> at;
    for (int i = 0; i < kModeCount; ++i) {
        at[i] = iconPlace(i, kModeCount);
    }
    return at;
}();

// The factor that fits the column between the first and the lowest centre, 660 points or six full
// gaps. Seven icons give 6 / 6 = 1; nine give 6 / 8 = 0.75, so the gaps become 82.5 and the last
// icon stands at 970 - 8 * 82.5 = 310. One icon or none returns early, which avoids dividing by
// zero.
float SceneMenu::iconScale(int count) {
    if (count <= 1) {
        return 1.0f;
    }
    return std::min(1.0f,
                    (kFirstIconY - kLowestIconY) / kIconSpacing / static_cast<float>(count - 1));
}

engine::Vec2 SceneMenu::iconPlace(int index, int count) {
    return {384.0f, kFirstIconY - kIconSpacing * iconScale(count) * static_cast<float>(index)};
}

std::unique_ptr<engine::Scene> SceneMenu::createScene() {
    return engine::Scene::createWithLayer<SceneMenu>();
}

std::unique_ptr<SceneMenu> SceneMenu::create() {
    return engine::Scene::createLayer<SceneMenu>();
}

bool SceneMenu::init() {
    if (!Layer::init()) {
        return false;
    }
    initStart();
    SceneInput::listen(this, &SceneMenu::onKeyReleased, &SceneMenu::onTouchBegan);
    initKeyboard();
    initScoresKey();
    return true;
}

// The listener is registered against this node and captures it. After a mode has started the key
// does nothing, as the menu is on its way out.
void SceneMenu::initScoresKey() {
    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyPressed = [this](const engine::KeyPress& press) {
        if (press.is(ScoresPanel::kKey) && !isStart) {
            buttonHighscore();
        }
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        std::move(keys), this);
}

void SceneMenu::initKeyboard() {
    // The icons, then the buttons along the bottom; the focus starts on the
    // icon of the mode played last.
    KeyboardLayer::Group all;
    // Collected anew at each call. The icons come first and in mode order, so target i is the icon
    // of mode i, which is what lets `first` below return a mode number as a target index.
    all.targets = [this] {
        std::vector<engine::Node*> targets(arrIconMode.begin(), arrIconMode.end());
        std::vector<engine::Node*> buttons = KeyboardLayer::buttonsUnder(this, {});
        targets.insert(targets.end(), buttons.begin(), buttons.end());
        return targets;
    };
    all.ringParent = [this]() -> engine::Node* { return this; };
    all.ringZ = kFocusRingZ;
    // A stored mode outside the table puts the focus on the first icon.
    all.first = [this] { return indexMode >= 0 && indexMode < kModeCount ? indexMode : 0; };
    KeyboardLayer* keyboard = KeyboardLayer::attach(*this);
    keyboard->setButtons(std::move(all));
    RecordsNotice::attach(*keyboard);
}

// Reads the stored mode before anything is built, since the keyboard's first focus and the
// preloading both start from indexMode. The opaque black layer lies at z 0, below the buttons,
// icons and logo.
void SceneMenu::initStart() {
    isStart = false;
    indexMode = ControlData::getValueMode();

    auto black =
        engine::LayerColor::create({0, 0, 0, 255}, designframe::kWidth, designframe::kHeight);
    black->setAnchorPoint({0.0f, 0.0f});
    black->setPosition(0.0f, 0.0f);
    addChild(std::move(black), 0);

    initLogo();
    initIcons();
    initButtons();
    submitScores();
    ControlAudio::runMusicMenu();
    TradeHelper::showAdmob(true);
}

void SceneMenu::onEnter() {
    Layer::onEnter();
    // The stored mode may lie outside the table, and preloadMode() looks its row up unchecked, so
    // row 0 stands in for it.
    preloadMode(indexMode >= 0 && indexMode < kModeCount ? indexMode : 0);
}

// The order of the names is their priority: the shared frame pictures, then `mode`, then the other
// rows from the top. For mode 2 that is the frame, 2, 0, 1, 3 and so on. Rows can list the same
// picture, as the block modes do, so a name may occur more than once.
void SceneMenu::preloadMode(int mode) {
    std::vector<std::string> names(kFramePictures.begin(), kFramePictures.end());
    auto add = [&names](int row) {
        const std::vector<const char*>& own = ModeParts::of(row).preloads;
        names.insert(names.end(), own.begin(), own.end());
    };
    add(mode);
    for (int other = 0; other < kModeCount; ++other) {
        if (other != mode) {
            add(other);
        }
    }
    engine::Director::getInstance()->getTextureCache()->preload(std::move(names));
}

void SceneMenu::initLogo() {
    auto logo = engine::Sprite::create("menu/logo_games.png");
    logo->setPosition(kLogoAt);
    addChild(std::move(logo), kLogoZ);
    auto sparkles = engine::ParticleSystem::create("menu/particle_logo_menu.plist");
    sparkles->setPosition(kLogoAt);
    addChild(std::move(sparkles), kLogoZ);
}

void SceneMenu::initIcons() {
    for (int i = 0; i < kModeCount; ++i) {
        auto icon = engine::Sprite::create(arrMenuModeGameIcon[i]);
        icon->setPosition(arrMenuPosIcon[i]);
        // Set only when the column closes up, so that seven icons keep
        // their scale exactly.
        if (float scale = iconScale(kModeCount); scale < 1.0f) {
            icon->setScale(scale);
        }
        // The scene graph owns the sprite; the array keeps a plain pointer for hit tests, the
        // keyboard focus and the state dump.
        arrIconMode[i] = addChild(std::move(icon), kLogoZ);
    }
}

void SceneMenu::initButtons() {
    auto menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    addImageButtons(menu.get(), *this, kButtons);
    addChild(std::move(menu), kButtonsZ);
}

// Goes through the whole table each time, whether or not a score has changed since the last menu.
void SceneMenu::submitScores() {
    for (int mode = 0; mode < kModeCount; ++mode) {
        TradeHelper::submitScore(mode, ControlData::getValueScoreMax(mode));
    }
}

// Claims the touch whether or not it hits an icon. The loop does not stop at a hit, so it relies
// on icons that do not overlap: 98 high and 110 apart leaves 12 points between them, and gap and
// height shrink by the same factor.
bool SceneMenu::onTouchBegan(engine::Touch* touch) {
    if (isStart) {
        return true;
    }
    engine::Vec2 at = touch->getLocation();
    for (int i = 0; i < kModeCount; ++i) {
        // A mode without a scene yet is not offered at all.
        if (!SceneRoutes::mode(i) || !arrIconMode[i]->getBoundingBox().containsPoint(at)) {
            continue;
        }
        ControlAudio::runSoundButton();
        // Set before buttonPlay(), which takes its mode from here.
        indexMode = i;
        arrIconMode[i]->runAction(engine::FadeIn::create(kIconFadeSeconds));
        buttonPlay();
    }
    return true;
}

void SceneMenu::onKeyReleased(engine::KeyCode key) {
    // Only the engine's back key quits; it has no click and no confirmation.
    if (key == engine::KeyCode::Back) {
        engine::Director::getInstance()->end();
    }
}

// Starts the mode in indexMode. Without a factory it returns before changing anything, so the menu
// stays usable. Otherwise isStart goes up first, and the mode is stored before factory() builds
// the scene, because the factory receives no argument.
void SceneMenu::buttonPlay() {
    SceneRoutes::Factory factory = SceneRoutes::sceneOfMode(indexMode);
    if (!factory) {
        return;
    }
    ControlAudio::runSoundButton();
    isStart = true;
    ControlData::setValueMode(indexMode);
    engine::Director::getInstance()->replaceScene(factory());
}

void SceneMenu::buttonHighscore() {
    ControlAudio::runSoundButton();
    TradeHelper::showLeaderboards();
}

void SceneMenu::buttonRate() {
    ControlAudio::runSoundButton();
    StoreLinks::openStorePage();
}

void SceneMenu::buttonDownload() {
    ControlAudio::runSoundButton();
    StoreLinks::openDeveloperPage();
}

void SceneMenu::buttonExit() {
    ControlAudio::runSoundButton();
    engine::Director::getInstance()->end();
}

void SceneMenu::dumpState(nlohmann::json& out) const {
    nlohmann::json icons = nlohmann::json::array();
    for (int i = 0; i < kModeCount; ++i) {
        const engine::Sprite* icon = arrIconMode[i];
        // The icon pointers are null until initIcons() has run; such an entry is written with
        // position (0, 0) and opacity 0.
        engine::Vec2 at = icon ? icon->getPosition() : engine::Vec2();
        icons.push_back({{"image", arrMenuModeGameIcon[i]},
                         {"position", {at.x, at.y}},
                         {"opacity", icon ? icon->getOpacity() : 0},
                         {"hasScene", SceneRoutes::mode(i) != nullptr}});
    }
    out["indexMode"] = indexMode;
    out["isStart"] = isStart;
    out["arrIconMode"] = std::move(icons);
}
