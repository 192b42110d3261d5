// The keyboard's layer on the shared frame: which group of buttons or the
// board takes a key, the ring and the cell mark and where they are drawn,
// the cursor hidden by a finger and shown by a key, and the board's keys
// kept off the board while the veil is up.
#include "frame/KeyboardLayer.h"

#include "engine/core/EventDispatcher.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/FocusRing.h"
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using engine::KeyCode;
using engine::KeyPress;
using State = GameFrame::PauseState;

constexpr int kSlide = 20; // frames: a little over the 0.3 s of a move

// A board that records the keys it is given and marks cell (1, 2) of a
// 50-pixel grid at (100, 100).
class RecordingBoard : public BoardKeys {
public:
    explicit RecordingBoard(std::vector<std::string>& heard) : heard_(heard) {}
    bool press(const KeyPress& press, bool shown, KeyboardLayer&) override {
        heard_.push_back(std::to_string(static_cast<int>(press.key)) + (shown ? "" : " first"));
        return true;
    }
    std::optional<CellMark> cursorCell() const override {
        return CellMark{{150.0f, 200.0f}, 50.0f};
    }

private:
    std::vector<std::string>& heard_;
};

class BoardHost : public testsupport::FrameHost {
public:
    BoardHost(const FrameRules& rules, std::vector<std::string>& heard)
        : FrameHost(rules), heard_(heard) {}
    std::unique_ptr<BoardKeys> makeBoardKeys() override {
        return std::make_unique<RecordingBoard>(heard_);
    }

private:
    std::vector<std::string>& heard_;
};

class KeyboardLayerTest : public testsupport::GameTestFixture {
protected:
    void start(bool withBoard) {
        auto scene = engine::Scene::create();
        host = withBoard
                   ? scene->addChild(std::make_unique<BoardHost>(FrameRules::block, heard))
                   : scene->addChild(std::make_unique<testsupport::FrameHost>(FrameRules::block));
        host->initStart(0, 30);
        giveSizes(host);
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
        keys = host->getKeyboard();
        ASSERT_NE(keys, nullptr);
        events();
    }
    void press(KeyCode key, unsigned mods = 0) {
        director()->getEventDispatcher()->dispatchKeyPressed({key, mods});
    }
    nlohmann::json state() const { return keys->describeTree(); }
    // The ring drawn in `parent`, if any.
    static const FocusRing* ringIn(const engine::Node* parent) {
        for (const auto& child : parent->getChildren()) {
            if (auto* ring = dynamic_cast<const FocusRing*>(child.get())) {
                return ring;
            }
        }
        return nullptr;
    }
    bool markShown() const { return cellMark() && cellMark()->isVisible(); }
    const engine::Sprite* cellMark() const {
        for (const auto& child : host->getChildren()) {
            auto* sprite = dynamic_cast<const engine::Sprite*>(child.get());
            if (sprite && sprite->getFileName() == KeyboardLayer::kCellMark) {
                return sprite;
            }
        }
        return nullptr;
    }

    testsupport::FrameHost* host = nullptr;
    KeyboardLayer* keys = nullptr;
    std::vector<std::string> heard;
};

TEST_F(KeyboardLayerTest, AKeyShowsTheCursorAndAFingerHidesIt) {
    start(true);
    EXPECT_FALSE(keys->isCursorShown());
    EXPECT_EQ(cellMark(), nullptr);

    press(KeyCode::Left);
    EXPECT_TRUE(keys->isCursorShown());
    ASSERT_NE(cellMark(), nullptr);
    EXPECT_TRUE(cellMark()->isVisible());
    EXPECT_EQ(cellMark()->getPosition(), engine::Vec2(150, 200));
    // Drawn with the veil's z-order, after it: above the game, below the panels.
    EXPECT_EQ(cellMark()->getLocalZOrder(), host->layerDim->getLocalZOrder());
    EXPECT_LT(cellMark()->getLocalZOrder(), host->layerPause->getLocalZOrder());

    // A finger anywhere (here on nothing) hides it; the next key brings it
    // back, and an arrow that does so is told it was hidden.
    tap({5, 5});
    EXPECT_FALSE(keys->isCursorShown());
    EXPECT_FALSE(cellMark()->isVisible());
    press(KeyCode::Up);
    press(KeyCode::Up);
    EXPECT_TRUE(cellMark()->isVisible());
    const std::string left = std::to_string(static_cast<int>(KeyCode::Left));
    const std::string up = std::to_string(static_cast<int>(KeyCode::Up));
    EXPECT_EQ(heard, (std::vector<std::string>{left + " first", up + " first", up}));
    EXPECT_TRUE(events().empty());
}

TEST_F(KeyboardLayerTest, TabSwapsTheBoardForTheScenesButtons) {
    start(true);
    press(KeyCode::Tab);
    EXPECT_EQ(state()["focus"], "buttons");
    EXPECT_FALSE(markShown());
    const FocusRing* ring = ringIn(host);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    // Arrows now move over the buttons (there is only the pause button).
    press(KeyCode::Down);
    EXPECT_TRUE(heard.empty());
    press(KeyCode::Tab);
    EXPECT_EQ(state()["focus"], "board");
    EXPECT_FALSE(ring->isVisible());
    EXPECT_TRUE(markShown());
}

TEST_F(KeyboardLayerTest, EnterOnThePauseButtonOpensThePanelWhichThenTakesTheKeys) {
    start(true);
    press(KeyCode::Tab);
    press(KeyCode::Enter);
    EXPECT_EQ(host->getPauseState(), State::Opening);
    EXPECT_EQ(events(), std::vector<std::string>{"sound raw/sound_click.mp3"});
    step(kSlide);
    giveSizes(host);

    // While the veil is up no key reaches the board.
    press(KeyCode::Digit1);
    press(KeyCode::Left);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(state()["focus"], "panel");
    const FocusRing* ring = ringIn(host->layerPause);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    EXPECT_FALSE(ringIn(host)->isVisible());

    // Down from continue is replay, Up back to continue, whose press closes.
    press(KeyCode::Down);
    EXPECT_EQ(state()["index"], 1);
    press(KeyCode::Up);
    press(KeyCode::Up);
    EXPECT_EQ(state()["index"], 0);
    press(KeyCode::Space);
    EXPECT_EQ(host->getPauseState(), State::Closing);
    step(kSlide);
    EXPECT_EQ(host->getPauseState(), State::Playing);
    // The board has the keys again.
    EXPECT_EQ(state()["focus"], "board");
    press(KeyCode::Digit1);
    EXPECT_EQ(heard.size(), 1u);
}

// Keys pressed while the pause panel slides wait for it to stop and then
// go, in order, where the focus is by then: to the board, once a closing
// panel has gone. Past the wait's room a key is dropped, and the log says so.
TEST_F(KeyboardLayerTest, KeysWaitWhileAPanelSlidesAndGoInOrderOnceItStops) {
    start(true);
    host->displayGamePause();
    step(kSlide);
    host->hiddenPause();
    ASSERT_EQ(host->getPauseState(), State::Closing);
    journal->take();
    press(KeyCode::Digit1);
    press(KeyCode::Digit2);
    for (size_t i = 2; i < KeyboardLayer::kHeldKeys + 1; ++i) {
        press(KeyCode::Digit3);
    }
    EXPECT_TRUE(heard.empty()) << "nothing while the panel slides";
    auto logs = journal->take({"log"});
    ASSERT_EQ(logs.size(), 1u) << "one key too many";
    EXPECT_NE(logs[0]["text"].get<std::string>().find("dropped"), std::string::npos);

    step(kSlide);
    EXPECT_EQ(host->getPauseState(), State::Playing);
    ASSERT_EQ(heard.size(), KeyboardLayer::kHeldKeys);
    EXPECT_EQ(heard[0], std::to_string(static_cast<int>(KeyCode::Digit1)) + " first");
    EXPECT_EQ(heard[1], std::to_string(static_cast<int>(KeyCode::Digit2)));
}

TEST_F(KeyboardLayerTest, TheGameOverPanelTakesTheKeysAndItsReplayStartsAgain) {
    start(false);
    press(KeyCode::Down);
    host->displayGameOver();
    step(kSlide);
    giveSizes(host);
    events();
    EXPECT_EQ(state()["focus"], "panel");
    EXPECT_EQ(state()["panel"], 0);
    // Tab and Shift+Tab walk the three buttons round.
    press(KeyCode::Tab, engine::keymod::kShift);
    EXPECT_EQ(state()["index"], 2);
    press(KeyCode::Tab);
    EXPECT_EQ(state()["index"], 0);
    const FocusRing* ring = ringIn(host->layerGameOver);
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->isVisible());
    press(KeyCode::Enter);
    std::vector<std::string> heardEvents = events();
    ASSERT_FALSE(heardEvents.empty());
    EXPECT_EQ(heardEvents.front(), "sound raw/sound_click.mp3");
    director()->applyPendingScene();
    EXPECT_NE(scene()->getMainLayer(), host);
}

} // namespace
