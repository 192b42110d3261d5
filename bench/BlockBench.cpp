// The block-puzzle scene's out-of-moves test on a nearly full board, where
// it has to look at almost every anchor before it finds the one free cell.
// (Whole games of every mode are timed in BotBench.cpp.)
#include "bench/HeadlessGame.h"
#include "engine/core/Director.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tessellon::bench::HeadlessGame;

// Every cell filled but the top-right one; two long pieces that fit nowhere
// and a single cell that fits only there, last in the search order.
void BM_OutOfMovesTestNearlyFullBoard(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    game.startMode(0);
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
