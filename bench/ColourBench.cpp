// The colour field's pure rules, timed on their largest grids: the shift of a field
// with a gap in every line, the match pass over a full grid, and the colours
// a border cell must avoid.
#include "modes/colour/rules/BorderColour.h"
#include "modes/colour/rules/FieldMatch.h"
#include "modes/colour/rules/FieldShift.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

// A full grid whose field has no two like neighbours but many candidates.
ColourGrid fullGrid() {
    ColourGrid grid(8, 8, kEmpty);
    for (int x = 0; x < 8; ++x) {
        for (int y = 0; y < 8; ++y) {
            if (!colourfield::isCorner({x, y})) {
                grid.at(x, y) = (x + 2 * y) % 4;
            }
        }
    }
    return grid;
}

void BM_ColourMatchPassFullGrid(benchmark::State& state) {
    const ColourGrid grid = fullGrid();
    for (auto _ : state) {
        benchmark::DoNotOptimize(colourfield::matchField(grid));
    }
}
BENCHMARK(BM_ColourMatchPassFullGrid)->Unit(benchmark::kMicrosecond);

// Every line of the field has its gap at the leading end, so every cell of
// the field and one border cell per line move.
void BM_ColourShiftEveryLineMoves(benchmark::State& state) {
    ColourGrid start = fullGrid();
    for (int y = 1; y <= 6; ++y) {
        start.at(6, y) = kEmpty;
    }
    for (auto _ : state) {
        ColourGrid grid = start;
        benchmark::DoNotOptimize(colourfield::shiftField(grid, colourfield::kRight));
    }
}
BENCHMARK(BM_ColourShiftEveryLineMoves)->Unit(benchmark::kMicrosecond);

void BM_ColourBorderNeighbours(benchmark::State& state) {
    const ColourGrid grid = fullGrid();
    for (auto _ : state) {
        for (BoardPoint p : colourfield::pointOut) {
            benchmark::DoNotOptimize(colourfield::neighbourColours(grid, p));
        }
    }
}
BENCHMARK(BM_ColourBorderNeighbours)->Unit(benchmark::kMicrosecond);

} // namespace
