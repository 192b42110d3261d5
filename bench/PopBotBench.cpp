// The pop scene at play speed: a bot plays whole pop games through the
// headless driver's commands (from the menu, level after level through the
// notices, the deals, the pops, the falls and the bonus counts, to the
// game-over overlay, home again), popping the largest group each turn, with
// every animation running; the frames per second of the whole run are
// reported.
#include "bench/HeadlessGame.h"
#include "tests/support/PopBot.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tessellon::bench::HeadlessGame;
using testsupport::PopBot;

// One game from the menu to the game-over overlay and home again; returns
// the taps made and adds the levels reached to `levels`.
int playGame(HeadlessGame& game, int64_t& levels) {
    game.run("tap 384 640");
    game.run("frames 1");
    int taps = 0;
    for (int tries = 0; tries < 200000; ++tries) {
        nlohmann::json s = game.state();
        if (s["status"] == "Gameover") {
            levels += s["level"].get<int>();
            break;
        }
        if (s["status"] == "SelectItems" && !s["isWait"].get<bool>()) {
            if (auto cell = PopBot(s).choose()) {
                engine::Vec2 at = PopBot::tapAt(*cell);
                game.run("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
                ++taps;
            }
        }
        game.run("frames 10");
    }
    // The overlay's slide.
    game.run("frames 30");
    game.goHome();
    return taps;
}

void BM_PopBotPlaysWholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    game.goHome();
    uint64_t frames = 0;
    int64_t taps = 0;
    int64_t levels = 0;
    for (auto _ : state) {
        uint64_t before = game.frames();
        taps += playGame(game, levels);
        frames += game.frames() - before;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["taps/game"] =
        benchmark::Counter(static_cast<double>(taps), benchmark::Counter::kAvgIterations);
    state.counters["levels/game"] =
        benchmark::Counter(static_cast<double>(levels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PopBotPlaysWholeGames)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
