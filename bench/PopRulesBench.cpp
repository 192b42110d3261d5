// The pop mode's rules on their largest board, 10 x 10, each in the case
// that costs it most: the group search on a board of one colour (100 cells,
// the deepest walk), the test for a move left on a full board without one
// (every cell and neighbour looked at), the next fall when only the last
// column has a hole, and the columns closing when both halves have three
// empty columns to cross.
#include "modes/common/ColumnGravity.h"
#include "modes/common/SameColourGroup.h"
#include "modes/pop/rules/CloseColumns.h"

#include <benchmark/benchmark.h>

namespace {

void BM_PopGroupSearchOneColourBoard(benchmark::State& state) {
    const ColourGrid board(10, 10, 2);
    for (auto _ : state) {
        ColourGroup group = findColourGroup(board, {0, 0});
        benchmark::DoNotOptimize(group.size);
    }
}
BENCHMARK(BM_PopGroupSearchOneColourBoard)->Unit(benchmark::kMicrosecond);

void BM_PopAnyGroupLeftFullBoardWithoutOne(benchmark::State& state) {
    ColourGrid board(10, 10, kEmpty);
    for (int c = 0; c < 10; ++c) {
        for (int r = 0; r < 10; ++r) {
            board.at(c, r) = (c + 2 * r) % 5;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(anyGroupLeft(board));
    }
}
BENCHMARK(BM_PopAnyGroupLeftFullBoardWithoutOne)->Unit(benchmark::kMicrosecond);

void BM_PopNextFallOnlyTheLastColumnHasAHole(benchmark::State& state) {
    ColourGrid board(10, 10, 1);
    board.at(9, 0) = kEmpty;
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextFall(board));
    }
}
BENCHMARK(BM_PopNextFallOnlyTheLastColumnHasAHole)->Unit(benchmark::kMicrosecond);

void BM_PopCloseColumnsBothHalves(benchmark::State& state) {
    ColourGrid board(10, 10, kEmpty);
    for (int c : {0, 1, 8, 9}) {
        for (int r = 0; r < 10; ++r) {
            board.at(c, r) = (c + r) % 5;
        }
    }
    for (auto _ : state) {
        ColourGrid closing = board;
        benchmark::DoNotOptimize(closeColumnsToMiddle(closing).size());
    }
}
BENCHMARK(BM_PopCloseColumnsBothHalves)->Unit(benchmark::kMicrosecond);

} // namespace
