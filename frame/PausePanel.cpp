#include "frame/PausePanel.h"

#include "app/DesignFrame.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "frame/GameFrame.h"
#include "frame/ImageButton.h"

namespace {

constexpr int kPanelZ = 8;
constexpr int kMusicIconZ = 3;
constexpr float kX = PausePanel::kColumnX;

// In panel coordinates, top to bottom; the music button comes between the
// two groups, with the music icon built before the lower group.
constexpr ImageButtonEntry<GameFrame> kUpperButtons[] = {
    {"pause/pause_continue.png", {kX, 1020.0f}, &GameFrame::buttonContinue},
    {"pause/pause_replay.png", {kX, 880.0f}, &GameFrame::buttonReload},
};
constexpr ImageButtonEntry<GameFrame> kMusicButton = {
    "pause/pause_music_on.png", {kX, PausePanel::kMusicY}, &GameFrame::buttonAudioMusic};
constexpr ImageButtonEntry<GameFrame> kLowerButtons[] = {
    {"pause/pause_ranking.png", {kX, 600.0f}, &GameFrame::buttonRanking},
    {"pause/pause_mystore.png", {kX, 460.0f}, &GameFrame::buttonDownload},
    {"pause/pause_rateme.png", {kX, 320.0f}, &GameFrame::buttonRate},
    {"pause/pause_home.png", {kX, 180.0f}, &GameFrame::buttonMenu},
};

} // namespace

void PausePanel::build(GameFrame& host) {
    auto panel = engine::LayerColor::create({0, 0, 0, 150}, 500.0f, designframe::kHeight);
    panel->setPosition(kRestX, 0.0f);
    panel->setOpacity(150);
    panel->setAnchorPoint({0.0f, 0.0f});
    panel->setVisible(false);
    // The panel is translucent, its buttons are not.
    panel->setCascadeOpacityEnabled(false);
    engine::LayerColor* layer = host.addChild(std::move(panel), kPanelZ);
    host.layerPause = layer;

    auto title = engine::Sprite::create("pause/pause_logo.png");
    title->setPosition(kColumnX, 1180.0f);
    layer->addChild(std::move(title));

    auto menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    engine::Menu* buttons = layer->addChild(std::move(menu));
    addImageButtons(buttons, host, kUpperButtons);
    // It only takes the touch: spriteMusic over it shows the state.
    addImageButton(buttons, host, kMusicButton)->setOpacity(0);

    auto music = engine::Sprite::create("pause/pause_music_on.png");
    music->setPosition(kColumnX, kMusicY);
    host.spriteMusic = layer->addChild(std::move(music), kMusicIconZ);
    host.loadAudio();

    addImageButtons(buttons, host, kLowerButtons);
}
