// The veil guard every mode's board input goes through: no touch reaches the
// board while the pause or the game-over overlay is up, a finger that was on
// the board when the veil came is cancelled once and heard of no more, and a
// touch on the veil goes where the scene sends it.
#include "support/FrameHost.h"
#include "support/GameTestFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using testsupport::FrameHost;

class BoardTouchGuardTest : public testsupport::GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        BoardTouchGuard::Handlers board;
        board.began = [this](engine::Touch*) { return record("began"), true; };
        board.moved = [this](engine::Touch*) { record("moved"); };
        board.ended = [this](engine::Touch*) { record("ended"); };
        board.cancelled = [this](int id) { record("cancelled " + std::to_string(id)); };
        board.veilBegan = [this](engine::Touch*) { return record("veil"), true; };
        auto scene = engine::Scene::create();
        host = scene->addChild(std::make_unique<FrameHost>(FrameRules::colour));
        host->initStart(4, 30, &board);
        director()->replaceScene(std::move(scene));
        director()->applyPendingScene();
    }

    void record(const std::string& what) { heard.push_back(what); }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    FrameHost* host = nullptr;
    std::vector<std::string> heard;
};

using Heard = std::vector<std::string>;

TEST_F(BoardTouchGuardTest, AnOpenBoardHearsTheWholeTouch) {
    touchDown({300, 500});
    touchMove({320, 500});
    touchUp({340, 500});
    EXPECT_EQ(take(), (Heard{"began", "moved", "ended"}));
}

TEST_F(BoardTouchGuardTest, UnderTheVeilATouchGoesToTheVeilAndNeverToTheBoard) {
    for (bool gameOver : {false, true}) {
        SCOPED_TRACE(gameOver ? "game over" : "paused");
        if (gameOver) {
            host->displayGameOver();
        } else {
            host->displayGamePause();
        }
        step(30);
        touchDown({300, 500});
        touchMove({320, 500});
        touchUp({340, 500});
        EXPECT_EQ(take(), Heard{"veil"});
    }
}

TEST_F(BoardTouchGuardTest, AFingerOnTheBoardWhenTheVeilComesIsCancelledForGood) {
    // The pause opens and closes while the finger rests: nothing of the
    // touch reaches the board afterwards.
    touchDown({300, 500}, 7);
    host->displayGamePause();
    EXPECT_EQ(take(), (Heard{"began", "cancelled 7"}));
    touchMove({320, 500}, 7);
    host->hiddenPause();
    step(30);
    ASSERT_FALSE(host->isVeilUp());
    touchMove({330, 500}, 7);
    touchUp({340, 500}, 7);
    EXPECT_TRUE(take().empty());

    // The game ending under a finger does the same.
    touchDown({300, 500}, 8);
    host->displayGameOver();
    touchUp({340, 500}, 8);
    EXPECT_EQ(take(), (Heard{"began", "cancelled 8"}));
}

} // namespace
