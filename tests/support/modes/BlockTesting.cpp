// The block puzzle's rows' bot (one for the three) and picture check.
#include "support/BlockBot.h"
#include "support/DriverEvents.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"

#include <utility>

namespace testsupport {

namespace {

using nlohmann::json;

class BlockGameBot : public GameBot {
public:
    explicit BlockGameBot(int mode) : mode_(mode) {}
    std::string scene() const override { return "ScenePlay"; }
    std::string name() const override { return "block-mode" + std::to_string(mode_); }
    bool over(const json& s) const override { return s["isGameLose"].get<bool>(); }
    bool ready(const json&) override { return true; }
    std::vector<std::string> next(const json& s) override {
        BlockBot bot(s);
        auto move = bot.choose();
        if (!move) {
            return {};
        }
        scoreBefore_ = s["score"];
        const std::string to = at(BlockBot::fingerFor(move->column, move->row));
        // Long enough for the pieces to clear each other's slots.
        return {"down " + at(bot.pieceAt(move->slot)), "move " + to, "up " + to, "frames 20"};
    }
    int waitFrames() const override { return 1; }
    // Each placement scores at least a point a cell, 10 for the smallest
    // piece; the tutorial, if any, ends with the first.
    std::string moveBroke(const json& s) override {
        if (scoreBefore_ < 0) {
            return {};
        }
        const int before = std::exchange(scoreBefore_, -1);
        if (s["score"].get<int>() < before + 10) {
            return "a placement scored less than 10";
        }
        return s["isTutorial"] == false ? "" : "the tutorial outlived a placement";
    }

private:
    int mode_;
    // The score before the last placement, until the next dump; -1 for none.
    int scoreBefore_ = -1;
};

} // namespace

} // namespace testsupport

void testparts::block(testsupport::ModeTesting& parts) {
    using testsupport::BlockGameBot;
    parts.add({"Classic",
               [] { return std::make_unique<BlockGameBot>(0); },
               // A single cell of colour 3 from slot 0 onto cell (4, 4).
               {{"block", boards::block, "down 204 220\nmove 351 410\nup 351 410\nframes 60\n"}}});
    parts.add({"Bomb",
               [] { return std::make_unique<BlockGameBot>(1); },
               // Five placements bring the first bomb, with its count.
               {{"block-bombs", boards::block, "frames 60\n", 5, "newimg/bomb.png"}}});
    parts.add(
        {"Time",
         [] { return std::make_unique<BlockGameBot>(2); },
         // The clock and its time beside the best.
         {{"block-clock", boards::block, "down 204 220\nmove 351 410\nup 351 410\nframes 60\n", 0,
           "newimg/icon_time.png"}}});
}
