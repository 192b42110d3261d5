// The seven modes' bots behind GameBot, over the players of each mode
// (BlockBot, PopBot, ColourBot, LineBot, JewelBot), and the whole-game steps.
#include "app/ModeTable.h"
#include "modes/common/BoardGeometry.h"
#include "modes/lights/rules/LightsRule.h"
#include "support/BlockBot.h"
#include "support/ColourBot.h"
#include "support/DriverEvents.h"
#include "support/GameBot.h"
#include "support/JewelBot.h"
#include "support/LineBot.h"
#include "support/PopBot.h"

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
        const std::string to = at(BlockBot::fingerFor(move->column, move->row));
        // Long enough for the pieces to clear each other's slots.
        return {"down " + at(bot.pieceAt(move->slot)), "move " + to, "up " + to, "frames 20"};
    }
    int waitFrames() const override { return 1; }

private:
    int mode_;
};

class PopGameBot : public GameBot {
public:
    std::string scene() const override { return "ScenePop"; }
    std::string name() const override { return "pop"; }
    bool over(const json& s) const override { return s["status"] == "Gameover"; }
    bool ready(const json& s) override {
        return s["status"] == "SelectItems" && !s["isWait"].get<bool>();
    }
    std::vector<std::string> next(const json& s) override {
        // The first group it finds: a short game, the level lost soon.
        auto cell = PopBot(s).choose(PopBot::Strategy::First);
        if (!cell) {
            return {};
        }
        return {"tap " + at(PopBot::tapAt(*cell)), "frames 10"};
    }
    int waitFrames() const override { return 10; }
};

class ColourGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneColor"; }
    std::string name() const override { return "colour"; }
    bool over(const json& s) const override { return s["status"] == "Gameover"; }
    bool ready(const json& s) override { return s["status"] == "UpdateTouch"; }
    std::vector<std::string> next(const json& s) override {
        int direction = ColourBot(s).choose(s["score"].get<int>() < 100);
        if (direction < 0) {
            return {};
        }
        std::vector<std::string> lines = ColourBot::swipeLines(direction);
        lines.push_back("frames 40");
        return lines;
    }
    int waitFrames() const override { return 2; }
};

class LineGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneLine"; }
    std::string name() const override { return "line"; }
    bool over(const json& s) const override { return !s["layerGameOver"].is_null(); }
    bool ready(const json& s) override { return s["status"] == "Choose"; }
    std::vector<std::string> next(const json& s) override {
        auto move = LineBot(s).choose();
        if (!move) {
            return {};
        }
        return {"tap " + LineBot::touchAt(move->from), "tap " + LineBot::touchAt(move->to),
                "frames 6"};
    }
    int waitFrames() const override { return 1; }
};

// Steers each piece once, when it has fallen far enough to be shifted.
class JewelGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneJewelry"; }
    std::string name() const override { return "jewel"; }
    bool over(const json& s) const override { return s["status"] == "GameOver"; }
    bool ready(const json& s) override {
        // A piece that has just come in at the top is a new one.
        if (s["status"] == "Touch" && s["jewelMove"]["pointMove"][1] == 11) {
            steered_ = false;
        }
        return !steered_ && JewelBot::canSteer(s);
    }
    std::vector<std::string> next(const json& s) override {
        JewelBot bot(s);
        steered_ = true;
        return bot.commands(bot.choose());
    }
    int waitFrames() const override { return 10; }

private:
    bool steered_ = false;
};

// Taps the cell whose toggle lights the most (one that lights the whole
// board first), the first in the order column, row.
class LightsGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneLights"; }
    std::string name() const override { return "lights"; }
    bool over(const json& s) const override { return s["status"] == "Gameover"; }
    bool ready(const json& s) override { return s["status"] == "Play"; }
    std::vector<std::string> next(const json& s) override {
        const BoardGeometry& g = boards::lights;
        ColourGrid board(g.columns, g.rows, kEmpty);
        for (int c = 0; c < g.columns; ++c) {
            for (int r = 0; r < g.rows; ++r) {
                board.at(c, r) = s["board"][c][r].get<int>();
            }
        }
        BoardPoint best;
        int bestGain = -1;
        for (int c = 0; c < g.columns; ++c) {
            for (int r = 0; r < g.rows; ++r) {
                ColourGrid after = board;
                const int lit = lights::toggleCross(after, {c, r});
                const int gain = lights::allLit(after) ? 99 : lit;
                if (gain > bestGain) {
                    bestGain = gain;
                    best = {c, r};
                }
            }
        }
        return {"tap " + std::to_string(g.centreX(static_cast<float>(best.column))) + " " +
                    std::to_string(g.centreY(static_cast<float>(best.row))),
                "frames 2"};
    }
    int waitFrames() const override { return 2; }
};

} // namespace

std::unique_ptr<GameBot> makeBot(int mode) {
    switch (mode) {
    case 3:
        return std::make_unique<PopGameBot>();
    case 4:
        return std::make_unique<ColourGameBot>();
    case 5:
        return std::make_unique<LineGameBot>();
    case 6:
        return std::make_unique<JewelGameBot>();
    case 7:
        return std::make_unique<LightsGameBot>();
    default:
        return std::make_unique<BlockGameBot>(mode);
    }
}

std::string placeOf(const json& point) {
    return std::to_string(point[0].get<float>()) + " " + std::to_string(point[1].get<float>());
}

bool startMode(GameSession& game, int mode) {
    json menu = game.dump();
    if (menu["layer"] != "SceneMenu") {
        return false;
    }
    if (mode >= modetable::kModeCount) {
        // No icon: by its number.
        game.send("open " + std::to_string(mode));
        game.send("frames 1");
        return true;
    }
    // A touch off every icon and button hides the keyboard's cursor; the
    // first key then shows it on the icon of the mode chosen last, and the
    // arrows walk the column to the mode's icon. So the run, and a replay
    // of it, starts the mode wherever the menu lays its icon out.
    const int modes = static_cast<int>(menu["state"]["arrIconMode"].size());
    int at = menu["state"]["indexMode"].get<int>();
    at = at >= 0 && at < modes ? at : 0;
    game.send("tap 10 10");
    game.send("press Down");
    for (; at < mode; ++at) {
        game.send("press Down");
    }
    for (; at > mode; --at) {
        game.send("press Up");
    }
    game.send("press Return");
    game.send("frames 1");
    return true;
}

WholeGame playWholeGame(GameSession& game, GameBot& bot, int mode, const StepCheck& check,
                        int maxPolls) {
    WholeGame run;
    if (!startMode(game, mode)) {
        run.broken = "the game is not on the menu";
        return run;
    }
    for (int polls = 0; polls < maxPolls; ++polls) {
        json dump = game.dump();
        run.state = std::move(dump["state"]);
        if (check) {
            run.broken = check(run.state);
            if (!run.broken.empty()) {
                return run;
            }
        }
        if (bot.over(run.state)) {
            run.over = true;
            return run;
        }
        std::vector<std::string> lines;
        if (bot.ready(run.state)) {
            lines = bot.next(run.state);
        }
        if (lines.empty()) {
            game.send("frames " + std::to_string(bot.waitFrames()));
            continue;
        }
        for (const std::string& line : lines) {
            game.send(line);
        }
        ++run.inputs;
    }
    return run;
}

void goHome(GameSession& game, bool over) {
    json dump = game.dump();
    if (dump["layer"] == "SceneMenu") {
        return;
    }
    if (!over) {
        game.send("tap " + placeOf(dump["state"]["itemPause"]["position"]));
        game.send("frames 20");
        game.send("tap 518 180");
        game.send("frames 2");
        return;
    }
    awaitGameOver(game);
    game.send("tap 384 250");
    game.send("frames 2");
}

void awaitGameOver(GameSession& game) {
    // The overlay comes at once or after a lose sequence (the block
    // puzzle's takes 3.5 s); then it slides in.
    json dump = game.dump();
    for (int waits = 0; waits < 40 && dump["state"]["layerGameOver"].is_null(); ++waits) {
        game.send("frames 10");
        dump = game.dump();
    }
    game.send("frames 30");
}

} // namespace testsupport
