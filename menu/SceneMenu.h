// The main menu, the first scene and the one every home button returns to:
// the logo with its particles, one icon per row of the table of modes
// (app/ModeTable.h) in a column (touching an icon starts that mode at once)
// and four buttons along the bottom (leaderboards, this game's store page,
// the maker's page, quit); S is the scores button's key. Every time a menu
// is built it submits every mode's best score, restarts the music and asks
// the host for the banner.
//
// Which scene an icon starts is SceneRoutes' table; the icon of a mode
// without a scene ignores touches entirely (no click, nothing stored).
#pragma once

#include "app/ModeTable.h"
#include "engine/base/Vec2.h"
#include "engine/core/EventListener.h"
#include "engine/scene/Layer.h"

#include <array>
#include <memory>
#include <string>

namespace engine {
class Scene;
class Sprite;
class Touch;
} // namespace engine

class SceneMenu : public engine::Layer {
public:
    static constexpr int kModeCount = modetable::kModeCount;

    static const std::array<std::string, kModeCount> arrMenuModeGameIcon;
    static const std::array<engine::Vec2, kModeCount> arrMenuPosIcon;
    // Where icon `index` of `count` stands, and the scale every icon takes:
    // 110 apart down from (384, 970) while seven or fewer; more close up and
    // shrink alike, so that the last stays clear of the buttons.
    static engine::Vec2 iconPlace(int index, int count);
    static float iconScale(int count);

    static std::unique_ptr<engine::Scene> createScene();
    // Null if initialisation failed.
    static std::unique_ptr<SceneMenu> create();

    bool init() override;
    void initStart();
    // Has the pictures of the mode played last decoded ahead.
    void onEnter() override;

    bool onTouchBegan(engine::Touch* touch);
    void onKeyReleased(engine::KeyCode key);

    void buttonPlay();
    void buttonHighscore();
    void buttonRate();
    void buttonDownload();
    void buttonExit();

    // indexMode, isStart, and per icon its image, position and opacity.
    void dumpState(nlohmann::json& out) const override;

    int indexMode = 0;
    bool isStart = false;
    std::array<engine::Sprite*, kModeCount> arrIconMode = {};

private:
    void initLogo();
    void initIcons();
    void initButtons();
    // Has the pictures of `mode`'s scene decoded ahead, then those of the
    // other modes as far as the budget goes.
    void preloadMode(int mode);
    // Arrows move the focus over the icons and the buttons; Enter or Space
    // touches the one with the focus.
    void initKeyboard();
    // S opens the scores, as the scores button does.
    void initScoresKey();
    void submitScores();
};
