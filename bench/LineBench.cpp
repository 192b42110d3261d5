// The line mode's searches: the path search is timed on an
// empty board (the longest way across it) and on a winding maze, and the
// run search as the scene does it after a move, on a busy board without a
// run (so every cell is looked at).
#include "bench/HeadlessGame.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "modes/line/ObjectLine.h"
#include "modes/line/SceneLine.h"
#include "modes/line/rules/ShortestFreePath.h"

#include <benchmark/benchmark.h>
#include <string>
#include <vector>

namespace {

using tessellon::bench::HeadlessGame;

SceneLine* runningLine() {
    return dynamic_cast<SceneLine*>(
        engine::Director::getInstance()->getRunningScene()->getMainLayer());
}

// Free cells of an 8 x 8 board from text rows, top row first; 'x' a ball.
Grid<bool> freeCells(const std::vector<std::string>& rows) {
    Grid<bool> free(8, 8, false);
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            free[c][r] = rows[static_cast<size_t>(7 - r)][static_cast<size_t>(c)] != 'x';
        }
    }
    return free;
}

void BM_PathSearchEmptyBoard(benchmark::State& state) {
    Grid<bool> free(8, 8, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(shortestFreePath(free, {0, 0}, {7, 7}));
    }
}
BENCHMARK(BM_PathSearchEmptyBoard)->Unit(benchmark::kNanosecond);

// A corridor winding through the whole board: 35 steps from corner to corner.
void BM_PathSearchMaze(benchmark::State& state) {
    Grid<bool> free = freeCells({"........", "xxxxxxx.", "........", ".xxxxxxx", "........",
                                 "xxxxxxx.", "........", "........"});
    for (auto _ : state) {
        benchmark::DoNotOptimize(shortestFreePath(free, {0, 0}, {0, 7}));
    }
}
BENCHMARK(BM_PathSearchMaze)->Unit(benchmark::kNanosecond);

void BM_RunSearchAfterAMove(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    game.startMode(5);
    SceneLine* line = runningLine();
    if (!line) {
        state.SkipWithError("no line scene");
        return;
    }
    // Half the board full, colours shifting by two each row: no run.
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 8; ++r) {
            bool full = (c + r) % 4 != 0 && (c * 3 + r) % 5 != 1;
            line->board[c][r] = {full ? ObjectLine::statusMax : ObjectLine::statusNull,
                                 (c + 2 * r) % 6};
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(line->isCanEat());
    }
    game.goHome();
}
BENCHMARK(BM_RunSearchAfterAMove)->Unit(benchmark::kNanosecond);

} // namespace
