// Whole games of every mode played in-process by the bot, with the checks
// the rules promise after every placement: a cell is occupied exactly while
// it is visible (an exploded bomb being the one exception, once the game is
// lost), the score never falls and the shown score never passes it, at most
// two bombs stand on the board, the cells show the scene's board value, and
// every game ends in the lose sequence.
#include "support/BlockBot.h"
#include "support/BlockSceneFixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using testsupport::BlockBot;

class ScenePlayBot : public testsupport::BlockSceneFixture {
protected:
    void expectInvariants() {
        int bombs = 0;
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                const ObjectItems* cell = play->arrItems[c][r];
                bool exploded = cell->getIndexColor() == 5 && !cell->isVisible();
                if (exploded) {
                    EXPECT_TRUE(play->isGameLose) << c << ", " << r;
                } else {
                    EXPECT_EQ(cell->isVisible(), cell->getIndexColor() != -1) << c << ", " << r;
                }
                if (cell->isVisible() && cell->getIndexColor() == 5) {
                    ++bombs;
                    EXPECT_GE(cell->numBomb, 1);
                    EXPECT_LE(cell->numBomb, 10);
                }
                // The cells show the board value the rules decide on.
                EXPECT_EQ(cell->isVisible(), play->board.shown.at(c, r)) << c << ", " << r;
                EXPECT_EQ(cell->getIndexColor(), play->board.content.at(c, r)) << c << ", " << r;
                if (cell->isVisible() && cell->getIndexColor() == 5) {
                    EXPECT_EQ(cell->numBomb, play->board.numBomb.at(c, r)) << c << ", " << r;
                }
            }
        }
        EXPECT_LE(bombs, 2);
        EXPECT_LE(play->scoreShow, play->score);
    }
};

TEST_F(ScenePlayBot, EveryModePlaysToItsEndKeepingTheRules) {
    struct Case {
        int mode;
        // The ways this mode's games may end.
        std::vector<int> reasons;
    };
    const Case cases[] = {
        {0, {ScenePlay::loseOutOfMoves}},
        {1, {ScenePlay::loseOutOfMoves, ScenePlay::loseExplosion}},
        {2, {ScenePlay::loseOutOfMoves, ScenePlay::loseOutOfTime}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        start(c.mode);
        int placements = 0;
        int score = 0;
        for (int turn = 0; turn < 600 && !play->isGameLose; ++turn) {
            nlohmann::json state;
            play->dumpState(state);
            BlockBot bot(state);
            auto move = bot.choose();
            ASSERT_TRUE(move) << "the scene has a move the bot cannot see";
            touchDown(bot.pieceAt(move->slot));
            touchMove(BlockBot::fingerFor(move->column, move->row));
            touchUp(BlockBot::fingerFor(move->column, move->row));
            EXPECT_GE(play->score, score + 10) << "turn " << turn;
            score = play->score;
            ++placements;
            step(20);
            expectInvariants();
        }
        ASSERT_TRUE(play->isGameLose);
        EXPECT_NE(std::find(c.reasons.begin(), c.reasons.end(), play->typeLose), c.reasons.end())
            << play->typeLose;
        EXPECT_GT(placements, 5);
        step(220);
        EXPECT_NE(play->layerGameOver, nullptr);
        expectInvariants();
    }
}

} // namespace
