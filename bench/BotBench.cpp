// Every mode at play speed: the mode's bot of the tests' whole-game harness
// plays whole games in this process (from the menu, through the game-over
// overlay, home again) with every animation running. The time measured is
// the game's alone, its frames and the input they take; the bot's share,
// the dumps it reads and its own choices, is reported apart, so the frames
// per second are the game's.
#include "app/ModeTable.h"
#include "bench/HeadlessGame.h"
#include "tests/support/GameBot.h"

#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using tessellon::bench::HeadlessGame;

void BM_BotPlaysWholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    const int mode = static_cast<int>(state.range(0));
    uint64_t frames = 0;
    int64_t inputs = 0;
    double gameSeconds = 0.0;
    double dumpSeconds = 0.0;
    double botSeconds = 0.0;
    for (auto _ : state) {
        game.goHome();
        const uint64_t framesBefore = game.frames();
        const double gameBefore = game.gameSeconds();
        const double dumpBefore = game.dumpSeconds();
        const auto start = std::chrono::steady_clock::now();
        auto bot = testsupport::makeBot(mode);
        testsupport::WholeGame played = testsupport::playWholeGame(game, *bot, mode);
        testsupport::goHome(game, played.over);
        const double all =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!played.over) {
            state.SkipWithError(("no end to the game: " + played.broken).c_str());
            return;
        }
        const double inGame = game.gameSeconds() - gameBefore;
        const double inDumps = game.dumpSeconds() - dumpBefore;
        state.SetIterationTime(inGame);
        frames += game.frames() - framesBefore;
        inputs += played.inputs;
        gameSeconds += inGame;
        dumpSeconds += inDumps;
        botSeconds += all - inGame - inDumps;
    }
    const double games = static_cast<double>(state.iterations());
    state.counters["frames/s"] = static_cast<double>(frames) / gameSeconds;
    state.counters["frames/game"] = static_cast<double>(frames) / games;
    state.counters["inputs/game"] = static_cast<double>(inputs) / games;
    state.counters["dump_ms/game"] = 1000.0 * dumpSeconds / games;
    state.counters["bot_ms/game"] = 1000.0 * botSeconds / games;
}
// Every row of the table of modes, on the menu or not.
BENCHMARK(BM_BotPlaysWholeGames)
    ->DenseRange(0, modetable::kAllModeCount - 1)
    ->ArgName("mode")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();

} // namespace
