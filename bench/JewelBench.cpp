// The jewel mode's rules on their largest board: a full 8 x 12 well, where
// each has to look at every cell.
#include "frame/GameRandom.h"
#include "modes/common/ColumnGravity.h"
#include "modes/jewel/rules/JewelMatch.h"
#include "modes/jewel/rules/JewelPiece.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A full well in stripes of two rows, so every column and every other row
// pair matches: the most centres and marks a pass can find.
ColourGrid fullWell() {
    ColourGrid well(8, 12, kEmpty);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 12; ++r) {
            well.at(c, r) = (r / 2 + c / 3) % 6;
        }
    }
    return well;
}

void BM_JewelMatchPassFullWell(benchmark::State& state) {
    const ColourGrid well = fullWell();
    for (auto _ : state) {
        benchmark::DoNotOptimize(matchJewels(well));
    }
}
BENCHMARK(BM_JewelMatchPassFullWell)->Unit(benchmark::kNanosecond);

// A full well has no gap: the search looks at every cell before it says so.
void BM_JewelNextFallFullWell(benchmark::State& state) {
    const ColourGrid well = fullWell();
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextFall(well));
    }
}
BENCHMARK(BM_JewelNextFallFullWell)->Unit(benchmark::kNanosecond);

// No marks left: the search looks at every cell.
void BM_JewelNextMarkedFullWell(benchmark::State& state) {
    const ColourGrid well = fullWell();
    const Grid<bool> marked(8, 12, false);
    for (auto _ : state) {
        benchmark::DoNotOptimize(nextMarkedJewel(marked, well));
    }
}
BENCHMARK(BM_JewelNextMarkedFullWell)->Unit(benchmark::kNanosecond);

void BM_JewelPieceFitsAndIsWritten(benchmark::State& state) {
    ColourGrid well(8, 12, kEmpty);
    for (auto _ : state) {
        for (int c = 0; c < 8; ++c) {
            benchmark::DoNotOptimize(pieceFits(well, {c, 1}));
        }
        writePiece(well, {7, 11}, {0, 1, 2});
        benchmark::DoNotOptimize(well);
    }
}
BENCHMARK(BM_JewelPieceFitsAndIsWritten)->Unit(benchmark::kNanosecond);

void BM_JewelPieceColoursDrawn(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawPieceColours([](int n) { return GameRandom::draw(n); }));
    }
}
BENCHMARK(BM_JewelPieceColoursDrawn)->Unit(benchmark::kNanosecond);

} // namespace
