#include "frame/PausePanel.h"

#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "frame/GameFrame.h"
#include "frame/ImageButton.h"

namespace {

constexpr int kPanelZ = 8;
constexpr int kMusicIconZ = 3;

struct PanelButton {
    const char* file;
    float y;
    void (GameFrame::*press)();
};

// In panel coordinates, all at x = 250, top to bottom. The music button is
// transparent: spriteMusic over it shows the state.
constexpr PanelButton kUpperButtons[] = {
    {"pause/pause_continue.png", 1020.0f, &GameFrame::buttonContinue},
    {"pause/pause_replay.png", 880.0f, &GameFrame::buttonReload},
    {"pause/pause_music_on.png", PausePanel::kMusicY, &GameFrame::buttonAudioMusic},
};
constexpr PanelButton kLowerButtons[] = {
    {"pause/pause_ranking.png", 600.0f, &GameFrame::buttonRanking},
    {"pause/pause_mystore.png", 460.0f, &GameFrame::buttonDownload},
    {"pause/pause_rateme.png", 320.0f, &GameFrame::buttonRate},
    {"pause/pause_home.png", 180.0f, &GameFrame::buttonMenu},
};

template <size_t N>
void addButtons(engine::Menu* menu, GameFrame& host, const PanelButton (&list)[N]) {
    for (const PanelButton& b : list) {
        auto item = makeImageButton(b.file, [&host, press = b.press] { (host.*press)(); });
        item->setPosition(PausePanel::kMusicX, b.y);
        if (b.press == &GameFrame::buttonAudioMusic) {
            item->setOpacity(0);
        }
        menu->addChild(std::move(item));
    }
}

} // namespace

void PausePanel::build(GameFrame& host) {
    auto panel = engine::LayerColor::create({0, 0, 0, 150}, 500.0f, 1280.0f);
    panel->setPosition(kRestX, 0.0f);
    panel->setOpacity(150);
    panel->setAnchorPoint({0.0f, 0.0f});
    panel->setVisible(false);
    // The panel is translucent, its buttons are not.
    panel->setCascadeOpacityEnabled(false);
    engine::LayerColor* layer = host.addChild(std::move(panel), kPanelZ);
    host.layerPause = layer;

    auto title = engine::Sprite::create("pause/pause_logo.png");
    title->setPosition(kMusicX, 1180.0f);
    layer->addChild(std::move(title));

    auto menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    engine::Menu* buttons = layer->addChild(std::move(menu));
    addButtons(buttons, host, kUpperButtons);

    auto music = engine::Sprite::create("pause/pause_music_on.png");
    music->setPosition(kMusicX, kMusicY);
    host.spriteMusic = layer->addChild(std::move(music), kMusicIconZ);
    host.loadAudio();

    addButtons(buttons, host, kLowerButtons);
}
