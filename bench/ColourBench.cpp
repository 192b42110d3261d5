// The colour scene at play speed: a bot plays whole games of mode 4 through
// the headless driver's commands (from the menu, swipe after swipe until the
// field is full, the game-over overlay, home again), with every animation
// running, and the frames per second of the whole run are reported. The
// field's pure rules are timed on their largest grids: the shift of a field
// with a gap in every line, the match pass over a full grid, and the colours
// a border cell must avoid.
#include "bench/HeadlessGame.h"
#include "modes/colour/BorderColour.h"
#include "modes/colour/FieldMatch.h"
#include "modes/colour/FieldShift.h"
#include "tests/support/ColourBot.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tessellon::bench::HeadlessGame;
using testsupport::ColourBot;

// Frames until the scene waits for a swipe or the game is over.
std::string settle(HeadlessGame& game) {
    for (int polls = 0; polls < 200; ++polls) {
        std::string status = game.state()["status"];
        if (status == "UpdateTouch" || status == "Gameover") {
            return status;
        }
        game.run("frames 2");
    }
    return "";
}

// One game from the menu to the game-over overlay and home again; returns
// the swipes made.
int playGame(HeadlessGame& game) {
    game.goHome();
    game.run("tap 384 530");
    game.run("frames 1");
    int swipes = 0;
    while (settle(game) == "UpdateTouch" && swipes < 1000) {
        nlohmann::json state = game.state();
        int direction = ColourBot(state).choose(state["score"].get<int>() < 100);
        if (direction < 0) {
            break;
        }
        for (const std::string& line : ColourBot::swipeLines(direction)) {
            game.run(line);
        }
        game.run("frames 40");
        ++swipes;
    }
    // The overlay's slide.
    game.run("frames 20");
    game.goHome();
    return swipes;
}

void BM_ColourBotPlaysWholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    uint64_t frames = 0;
    int64_t swipes = 0;
    for (auto _ : state) {
        uint64_t before = game.frames();
        swipes += playGame(game);
        frames += game.frames() - before;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["swipes/game"] =
        benchmark::Counter(static_cast<double>(swipes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ColourBotPlaysWholeGames)->Unit(benchmark::kMillisecond)->UseRealTime();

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
