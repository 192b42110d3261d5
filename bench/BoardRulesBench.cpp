// The pure board rules on their largest boards, the cost of one call: each
// must stay far below a frame (the budget is 5 us a call).
#include "modes/block/rules/ShapeFit.h"
#include "modes/common/SameNeighbours.h"

#include <benchmark/benchmark.h>

namespace {

// A 10 x 10 board with every third place held, so fits and lines are tried
// to their ends.
Grid<bool> scatteredBoard() {
    Grid<bool> board(10, 10, false);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            board.at(c, r) = (c * 7 + r * 3) % 3 == 0;
        }
    }
    return board;
}

// A 3 x 3 square: it fits nowhere on the scattered board, so every anchor is
// tried.
constexpr ShapeMask kSquare = {
    {0, 0, 0, 0, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 0, 0, 0, 0}};

void BM_ShapeFitsAnywhere(benchmark::State& state) {
    Grid<bool> board = scatteredBoard();
    for (auto _ : state) {
        benchmark::DoNotOptimize(shapeFitsAnywhere(board, kSquare));
    }
}
BENCHMARK(BM_ShapeFitsAnywhere);

void BM_FullLines(benchmark::State& state) {
    Grid<bool> board(10, 10, true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(fullLines(board));
    }
}
BENCHMARK(BM_FullLines);

// The jewel well, 8 x 12, in four colours laid so that many places match.
void BM_MatchSameNeighbours(benchmark::State& state) {
    ColourGrid well(8, 12, kEmpty);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 12; ++r) {
            well.at(c, r) = (c / 2 + r) % 4;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(matchSameNeighbours(well, 2));
    }
}
BENCHMARK(BM_MatchSameNeighbours);

} // namespace
