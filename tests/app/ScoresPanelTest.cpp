// The desktop's scores panel: games that end are kept in the store and
// shown with every mode's best; the panel opens over the running scene
// from the menu's button or S, takes every touch and key while it is up,
// and goes with a touch, Escape or S.
#include "app/ScoresPanel.h"

#include "app/ControlData.h"
#include "app/DesktopHostBridge.h"
#include "app/ScoreHistory.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "menu/SceneMenu.h"
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::FrameHost;

constexpr engine::Vec2 kScoresButton{96.0f, 175.0f};
const engine::Vec2 kPopIcon = SceneMenu::iconPlace(3, SceneMenu::kModeCount);

class ScoresPanelTest : public testsupport::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        auto bridge = std::make_unique<DesktopHostBridge>(dir.str());
        bridge->setDateSource([] { return std::string("2026-12-31"); });
        TradeHelper::setBridge(std::move(bridge));
    }

    // One game of `mode` played to its end with `finalScore`.
    void playToTheEnd(int mode, int finalScore) {
        FrameHost::replayRules = &FrameRules::colour;
        auto scene = engine::Scene::create();
        FrameHost* host = scene->addChild(std::make_unique<FrameHost>(FrameRules::colour));
        host->initStart(mode, ControlData::getValueScoreMax(mode));
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
        host->score = finalScore;
        host->updateFontsScore(0);
        host->displayGameOver();
        step(30);
    }

    static std::vector<std::string> panelTexts() {
        std::vector<std::string> texts;
        if (ScoresPanel* panel = ScoresPanel::current()) {
            for (const auto& child : panel->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(child.get())) {
                    texts.push_back(label->getString());
                }
            }
        }
        return texts;
    }
    // The texts of the row of `name`: the name, best, games and last.
    static std::vector<std::string> row(const std::string& name) {
        std::vector<std::string> texts = panelTexts();
        auto at = std::find(texts.begin(), texts.end(), name);
        if (std::distance(at, texts.end()) < 4) {
            return {};
        }
        return {at, at + 4};
    }
    static engine::EventDispatcher* dispatcher() {
        return engine::Director::getInstance()->getEventDispatcher();
    }
    void pressS() { dispatcher()->dispatchKeyPressed({engine::KeyCode::S, 0}); }
};

TEST_F(ScoresPanelTest, ThreeGamesInTwoModesAreShownAndADamagedValueIsPassedOver) {
    playToTheEnd(4, 120);
    playToTheEnd(4, 300);
    playToTheEnd(3, 90);
    TradeHelper::showLeaderboards();
    ASSERT_NE(ScoresPanel::current(), nullptr);
    EXPECT_EQ(row("Colour"), (std::vector<std::string>{"Colour", "Best 300 on 2026-12-31",
                                                       "2 games", "Last 300 120"}));
    EXPECT_EQ(row("Pop"),
              (std::vector<std::string>{"Pop", "Best 90 on 2026-12-31", "1 game", "Last 90"}));
    EXPECT_EQ(row("Jewel"),
              (std::vector<std::string>{"Jewel", "No best yet", "Not played yet", ""}));
    EXPECT_EQ(panelTexts().back(), "Touch, Escape or S to close");

    // Damaged values read as none, or lose only the word that is not a score.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey("games3", "lots");
    store->setStringForKey("scores4", "300 oops 120");
    ScoresPanel::current()->close();
    step(1);
    TradeHelper::showLeaderboards();
    EXPECT_EQ(row("Pop")[2], "Not played yet");
    EXPECT_EQ(row("Colour")[3], "Last 300 120");
    // The next game starts the count afresh and keeps the list.
    playToTheEnd(4, 5);
    EXPECT_EQ(ScoreHistory::lastScores(4), (std::vector<int>{5, 300, 120}));
    playToTheEnd(3, 7);
    EXPECT_EQ(ScoreHistory::gamesPlayed(3), 1);
}

TEST_F(ScoresPanelTest, KeepsTheLastTenNewestFirst) {
    for (int score = 1; score <= 12; ++score) {
        ScoreHistory::recordGame(5, score * 10);
    }
    EXPECT_EQ(ScoreHistory::gamesPlayed(5), 12);
    EXPECT_EQ(ScoreHistory::lastScores(5),
              (std::vector<int>{120, 110, 100, 90, 80, 70, 60, 50, 40, 30}));
}

// On the menu, whose back key would quit: the panel takes the keys and the
// touches while it is up, and each way out leaves the menu as it was.
TEST_F(ScoresPanelTest, OpensFromTheButtonOrSAndGoesWithATouchEscapeOrS) {
    startMenu();
    events();
    struct Case {
        const char* name;
        bool byButton;
        std::function<void()> dismiss;
    };
    const Case cases[] = {
        {"button, then Escape", true,
         [] { dispatcher()->dispatchKeyReleased(engine::KeyCode::Back); }},
        {"S, then S", false, [this] { pressS(); }},
        {"S, then a touch on an icon", false, [this] { tap(kPopIcon); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.byButton) {
            tap(kScoresButton);
        } else {
            pressS();
        }
        ASSERT_NE(ScoresPanel::current(), nullptr);
        EXPECT_EQ(events(), (std::vector<std::string>{"sound raw/sound_click.mp3",
                                                      "host showLeaderboards []"}));
        // Drawn over a menu that goes on drawing.
        step(2);
        EXPECT_EQ(scene()->getMainLayerClassName(), "SceneMenu");
        c.dismiss();
        step(2);
        EXPECT_EQ(ScoresPanel::current(), nullptr);
        EXPECT_EQ(events(), std::vector<std::string>{}) << "nothing reached the menu";
        EXPECT_FALSE(director()->isEnded());
        EXPECT_EQ(dispatcher()->getKeyboardFocus(), nullptr);
    }
}

} // namespace
