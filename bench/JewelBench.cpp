// The jewel mode at play speed and its rules on their largest board. A bot
// plays whole jewel games through the headless driver's commands (from the
// menu, every piece steered and dropped, through the game-over overlay, home
// again) with every animation running, and the frames per second of the
// whole run are reported. The rules are timed on a full 8 x 12 well, where
// each has to look at every cell.
#include "bench/HeadlessGame.h"
#include "frame/GameRandom.h"
#include "modes/common/ColumnGravity.h"
#include "modes/jewel/JewelMatch.h"
#include "modes/jewel/JewelPiece.h"
#include "tests/support/JewelBot.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

using tessellon::bench::HeadlessGame;
using testsupport::JewelBot;

bool pieceIsNew(const nlohmann::json& s) {
    return s["status"] == "GameOver" ||
           (s["status"] == "Touch" && s["jewelMove"]["pointMove"][1] == 11);
}

// One game from the menu to the game-over overlay and home again; returns
// the pieces steered. The other benchmarks leave the game on the menu.
int playGame(HeadlessGame& game) {
    game.run("tap 384 310");
    game.run("frames 1");
    int pieces = 0;
    for (int tries = 0; tries < 5000; ++tries) {
        nlohmann::json s = game.state();
        if (s["status"] == "GameOver") {
            break;
        }
        if (!JewelBot::canSteer(s)) {
            game.run("frames 10");
            continue;
        }
        JewelBot bot(s);
        for (const std::string& line : bot.commands(bot.choose())) {
            game.run(line);
        }
        ++pieces;
        do {
            game.run("frames 10");
        } while (!pieceIsNew(game.state()));
    }
    game.goHome();
    return pieces;
}

void BM_JewelBotPlaysWholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::get();
    if (game.layer() != "SceneMenu") {
        state.SkipWithError("the game is not on the menu");
        return;
    }
    uint64_t frames = 0;
    int64_t pieces = 0;
    for (auto _ : state) {
        uint64_t before = game.frames();
        pieces += playGame(game);
        frames += game.frames() - before;
    }
    state.counters["frames/s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["frames/game"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["pieces/game"] =
        benchmark::Counter(static_cast<double>(pieces), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_JewelBotPlaysWholeGames)->Unit(benchmark::kMillisecond)->UseRealTime();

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
