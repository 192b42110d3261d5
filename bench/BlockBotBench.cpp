// The block-puzzle scene at play speed: a bot plays whole games of modes 0,
// 1 and 2 through the headless driver's commands (from the menu, through the
// lose sequence and the game-over overlay, home again), with every animation
// running, and the frames per second of the whole run are reported. A second
// benchmark times the out-of-moves test on a nearly full board, where it has
// to look at almost every anchor before it finds the one free cell.
#include "bench/HeadlessGame.h"
#include "engine/core/Director.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"
#include "tests/support/BlockBot.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tessellon::bench::HeadlessGame;
using testsupport::BlockBot;

std::string at(engine::Vec2 p) {
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

// One game of `mode` from the menu to the game-over overlay and home again;
// returns the placements made.
int playGame(HeadlessGame& game, int mode) {
    game.goHome();
    game.run("tap 384 " + std::to_string(970 - 110 * mode));
    game.run("frames 1");
    int placements = 0;
    for (int tries = 0; tries < 2000; ++tries) {
        nlohmann::json s = game.state();
        if (s["isGameLose"].get<bool>()) {
            break;
        }
        auto move = BlockBot(s).choose();
        if (!move) {
            game.run("frames 1");
            continue;
        }
        game.run("down " + at(BlockBot(s).pieceAt(move->slot)));
        game.run("move " + at(BlockBot::fingerFor(move->column, move->row)));
        game.run("up " + at(BlockBot::fingerFor(move->column, move->row)));
        // Long enough for the pieces to clear each other's slots.
        game.run("frames 20");
        ++placements;
    }
    // The lose sequence and the overlay's slide.
    game.run("frames 230");
    game.goHome();
    return placements;
}

void BM_BotPlaysWholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    const int mode = static_cast<int>(state.range(0));
    uint64_t frames = 0;
    int64_t placements = 0;
    for (auto _ : state) {
        uint64_t before = game.frames();
        placements += playGame(game, mode);
        frames += game.frames() - before;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["placements/game"] =
        benchmark::Counter(static_cast<double>(placements), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BotPlaysWholeGames)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Every cell filled but the top-right one; two long pieces that fit nowhere
// and a single cell that fits only there, last in the search order.
void BM_OutOfMovesTestNearlyFullBoard(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    game.goHome();
    game.run("tap 384 970");
    game.run("frames 1");
    auto* play = dynamic_cast<ScenePlay*>(
        engine::Director::getInstance()->getRunningScene()->getMainLayer());
    if (!play) {
        state.SkipWithError("no block-puzzle scene");
        return;
    }
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            play->board.put({c, r}, (c + r) % 5);
            play->arrItems[c][r]->setIndexColor((c + r) % 5);
        }
    }
    play->board.clear({9, 9});
    play->arrItems[9][9]->setIndexColorNull();
    const int shapes[3] = {10, 11, 0};
    for (int s = 0; s < 3; ++s) {
        play->arrItemTouch[s]->setType(shapes[s], 1, false);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(play->isLoseGame());
    }
    game.goHome();
}
BENCHMARK(BM_OutOfMovesTestNearlyFullBoard)->Unit(benchmark::kMicrosecond);

} // namespace
