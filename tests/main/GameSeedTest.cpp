// Where a run's draws start: a window from a new seed at every start, a
// headless run from the generator's fixed start unless --seed says, and the
// same seed always dealing the same game.
#include "main/GameSeed.h"

#include "main/Options.h"
#include "support/MenuIcons.h"
#include "support/PopSceneFixture.h"
#include "support/ProgramFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using tessellon::GameSeed;
using tessellon::parseOptions;

// Each argument list goes through parseOptions and then GameSeed::choose, so a case covers the
// parser and the choice together.
TEST(GameSeed, AWindowTakesANewSeedAHeadlessRunNoneAndSeedItsNumber) {
    struct Case {
        std::vector<std::string> args;
        // True where the seed is a new one and cannot be known beforehand; `seed` is then left out
        // of the comparison.
        bool fromSystem;
        std::optional<uint32_t> seed;
    };
    const Case cases[] = {
        {{}, true, std::nullopt},
        {{"--record", "s.replay"}, true, std::nullopt},
        {{"--headless"}, false, std::nullopt},
        {{"--script", "-"}, false, std::nullopt},
        {{"--seed", "7"}, false, 7u},
        {{"--headless", "--seed", "7"}, false, 7u},
    };
    for (const Case& c : cases) {
        auto parsed = parseOptions(c.args);
        ASSERT_EQ(parsed.error, "");
        std::optional<uint32_t> seed = GameSeed::choose(parsed.options);
        if (c.fromSystem) {
            ASSERT_TRUE(seed);
            EXPECT_NE(seed, GameSeed::choose(parsed.options)) << "a new one at every start";
        } else {
            EXPECT_EQ(seed, c.seed);
        }
    }
}

class GameSeedDeal : public testsupport::PopSceneFixture {
protected:
    // The first pop board dealt once `seed` is applied.
    ColourGrid dealtFrom(std::optional<uint32_t> seed) {
        // Back to the fixed start before each deal, or a nullopt seed would deal on from wherever
        // the previous board's draws had ended.
        resetRandom();
        GameSeed::apply(seed);
        start(-1, false);
        stepUntil(ScenePop::SelectItems);
        // Returned by value, so a board already dealt can be compared after the next call has
        // started another scene.
        return pop->board;
    }
};

TEST_F(GameSeedDeal, TwoWindowStartsDealTwoBoardsAndOneSeedAlwaysTheSame) {
    tessellon::Options window;
    const ColourGrid first = dealtFrom(GameSeed::choose(window));
    const ColourGrid second = dealtFrom(GameSeed::choose(window));
    // Without a filled board here, the equalities below could hold between boards on which nothing
    // was dealt.
    ASSERT_NE(first.at(0, 0), kEmpty) << "a whole board is dealt";
    EXPECT_NE(first, second);
    EXPECT_EQ(dealtFrom(7u), dealtFrom(7u));
    EXPECT_NE(dealtFrom(7u), dealtFrom(std::nullopt)) << "a seed moves off the fixed start";
    EXPECT_EQ(dealtFrom(std::nullopt), dealtFrom(std::nullopt));
}

using GameSeedProgram = testsupport::ProgramFixture;

// The first pop board of a headless run with `more` arguments, and what it
// wrote on standard error.
std::pair<nlohmann::json, std::string> firstPopBoard(const std::string& dataDir,
                                                     std::vector<std::string> more) {
    std::vector<std::string> args = testsupport::scriptArgs(dataDir);
    args.insert(args.end(), more.begin(), more.end());
    auto r = testsupport::runProgram(args, testsupport::iconTap(3) + "\nframes 400\ndump\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto dumps = r.ofType("dump");
    // An ASSERT_ macro returns nothing and so cannot stand in a function with a result; the test
    // for empty below keeps dumps[0] from being read when no dump came.
    EXPECT_EQ(dumps.size(), 1u);
    return {dumps.empty() ? nlohmann::json() : dumps[0]["state"]["board"], r.err};
}

TEST_F(GameSeedProgram, SeedSevenTwiceDealsTheSameAndIsLoggedAHeadlessRunTheFixedStart) {
    auto [seven, sevenLog] = firstPopBoard(dataDir, {"--seed", "7"});
    auto [again, againLog] = firstPopBoard(dataDir, {"--seed", "7"});
    auto [fixed, fixedLog] = firstPopBoard(dataDir, {});
    // Two runs without a dump would both give null and compare equal, so the first board must be a
    // real array before the comparison counts.
    ASSERT_TRUE(seven.is_array());
    EXPECT_EQ(seven, again);
    EXPECT_NE(seven, fixed);
    EXPECT_EQ(fixed, firstPopBoard(dataDir, {}).first);
    EXPECT_NE(sevenLog.find("I/main: seed 7\n"), std::string::npos) << sevenLog;
    EXPECT_EQ(fixedLog.find("seed"), std::string::npos) << fixedLog;
}

} // namespace
