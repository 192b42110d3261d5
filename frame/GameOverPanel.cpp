/*
 * Builds the game-over panel in two steps on one host. create() hangs an empty layer on the host
 * and leaves it in host.layerGameOver; fill() reads that field back and adds the menu, the title
 * and the score texts, so create() must come first. The texts are made once from the scores of
 * that moment, so both scores must be final before fill() runs.
 */
#include "frame/GameOverPanel.h"

#include "app/DesignFrame.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "frame/GameFrame.h"
#include "frame/ImageButton.h"

#include <string>

namespace {

constexpr int kPanelZ = 8;
constexpr int kButtonsZ = 5;
constexpr const char* kFont = "fonts/fonts_game.ttf";
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kOrange{255, 150, 60};

// Replay stands first because the keyboard's group for this panel names no first button, so its
// focus starts at index 0.
constexpr ImageButtonEntry<GameFrame> kButtons[] = {
    {"pause/text_replay.png", {384.0f, 490.0f}, &GameFrame::buttonReload},
    {"pause/text_ranking.png", {384.0f, 370.0f}, &GameFrame::buttonRanking},
    {"pause/text_home.png", {384.0f, 250.0f}, &GameFrame::buttonMenu},
};

void addText(engine::LayerColor* panel, const std::string& text, float size, float y,
             engine::Color3B colour) {
    auto label = engine::Label::createWithTTF(text, kFont, size);
    label->setPosition(384.0f, y);
    label->setColor(colour);
    panel->addChild(std::move(label));
}

} // namespace

engine::LayerColor* GameOverPanel::create(GameFrame& host) {
    auto panel =
        engine::LayerColor::create({0, 0, 0, 0}, designframe::kWidth, designframe::kHeight);
    panel->setAnchorPoint({0.0f, 0.0f});
    panel->setPosition(0.0f, kStartY);
    // The layer itself is invisible; only its children show.
    panel->setCascadeOpacityEnabled(false);
    // From this assignment on, the keyboard counts the game-over panel as open, even while it is
    // still empty.
    host.layerGameOver = host.addChild(std::move(panel), kPanelZ);
    return host.layerGameOver;
}

void GameOverPanel::fill(GameFrame& host) {
    engine::LayerColor* panel = host.layerGameOver;
    auto menu = engine::Menu::create();
    menu->setPosition(0.0f, 0.0f);
    addImageButtons(menu.get(), host, kButtons);
    panel->addChild(std::move(menu), kButtonsZ);

    auto title = engine::Sprite::create("pause/text_gameover.png");
    title->setPosition(384.0f, 1100.0f);
    panel->addChild(std::move(title));
    addText(panel, "Score:", 80.0f, 750.0f, kWhite);
    addText(panel, GameFrame::getStringSixPoint(host.score), 80.0f, 650.0f, kWhite);
    addText(panel, "HI-SCORE", 90.0f, 950.0f, kYellow);
    addText(panel, GameFrame::getStringSixPoint(host.scoreMax), 90.0f, 850.0f, kYellow);
    // An empty note adds no label; otherwise it fits between the score at 650 and the replay
    // button at 490.
    if (std::string note = host.gameOverNote(); !note.empty()) {
        addText(panel, note, 40.0f, 575.0f, kOrange);
    }
}
