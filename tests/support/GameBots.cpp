// Each mode's bot, from its folder's test part (ModeTesting.h), and the
// whole-game steps.
#include "app/ModeTable.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"

#include <stdexcept>
#include <utility>

namespace testsupport {

using nlohmann::json;

std::unique_ptr<GameBot> makeBot(int mode) {
    const std::vector<ModeTestPart>& parts = modeTestParts();
    if (mode < 0 || mode >= static_cast<int>(parts.size())) {
        throw std::out_of_range("no mode " + std::to_string(mode) + " in the table of modes");
    }
    return parts[static_cast<size_t>(mode)].bot();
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
    if (!startMode(game, mode)) {
        WholeGame run;
        run.broken = "the game is not on the menu";
        return run;
    }
    return playGame(game, bot, check, maxPolls);
}

WholeGame playGame(GameSession& game, GameBot& bot, const StepCheck& check, int maxPolls) {
    WholeGame run;
    for (int polls = 0; polls < maxPolls; ++polls) {
        json dump = game.dump();
        run.state = std::move(dump["state"]);
        if (check) {
            run.broken = check(run.state);
            if (run.broken.empty()) {
                run.broken = bot.moveBroke(run.state);
            }
            if (!run.broken.empty()) {
                return run;
            }
        }
        if (bot.over(run.state)) {
            run.over = true;
            return run;
        }
        std::vector<std::string> lines;
        const bool ready = bot.ready(run.state);
        if (ready) {
            lines = bot.next(run.state);
        }
        if (ready && lines.empty() && check) {
            run.broken = "the scene waits for input and the bot finds no move";
            return run;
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
        openPause(game);
        homeFromPause(game);
        return;
    }
    awaitGameOver(game);
    game.send("tap 384 250");
    game.send("frames 2");
}

void openPause(GameSession& game) {
    game.send("tap " + placeOf(game.dump()["state"]["itemPause"]["position"]));
    game.send("frames 20");
}

void homeFromPause(GameSession& game) {
    game.send("tap 518 180");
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
