// One whole-game harness for the tests and the benchmarks: a game that
// takes driver lines and answers with the driver's dump (the program run
// headless, or the game in this process), a bot per mode that reads the
// dump and gives its next input, and the steps every whole game takes: the
// mode from the menu (by the keys, wherever its icon stands), play until the
// bot says the game is over, and home through the pause button the dump
// places or the game-over overlay. Design pixels, origin bottom-left.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class GameSession {
public:
    virtual ~GameSession() = default;
    // One driver command that prints nothing ("tap 384 640", "frames 10").
    virtual void send(const std::string& line) = 0;
    // The driver's dump: {"layer", "frame", "state"}.
    virtual nlohmann::json dump() = 0;
};

class GameBot {
public:
    virtual ~GameBot() = default;
    // Whether the game in `state` (a mode scene's dump state) has ended.
    virtual bool over(const nlohmann::json& state) const = 0;
    // Whether the scene waits for the bot's next input (a bot may keep
    // track of what it has seen).
    virtual bool ready(const nlohmann::json& state) = 0;
    // The driver lines of the next input, the frames it wants after it
    // included; none when the bot sees no move.
    virtual std::vector<std::string> next(const nlohmann::json& state) = 0;
    // The frames to let pass while the scene is not ready.
    virtual int waitFrames() const = 0;
    // What the bot's last input promised and `state` (each dump state after
    // it) breaks, or "": a placement that scored too little, a swipe that
    // scored otherwise than its matches, a move the scene took too long
    // over. Looked at only by runs that check their steps.
    virtual std::string moveBroke(const nlohmann::json& state) {
        (void)state;
        return {};
    }
    // The layer of the scene it plays ("ScenePop"), and the mode's name in
    // the tests' files ("pop": its kept replay is "pop-whole-game.replay").
    virtual std::string scene() const = 0;
    virtual std::string name() const = 0;
};

// The bot of each row of the table of modes, by its number, from the
// row's test part (ModeTesting.h); std::out_of_range for a number off the
// table.
std::unique_ptr<GameBot> makeBot(int mode);

// A broken promise of a mode scene's dump state, or "" (ModePromises.h).
using StepCheck = std::function<std::string(const nlohmann::json& state)>;

struct WholeGame {
    bool over = false;
    int inputs = 0;
    // The first broken promise the check found ("" for none) and the dump
    // state it was found in.
    std::string broken;
    nlohmann::json state;
};

// Starts mode `mode` from the menu by the keyboard, from the icon the
// menu's dump names as chosen last, so that neither the run nor a replay of
// it depends on where the icons stand; a mode off the menu by the driver's
// `open`. False when the game is not on the menu.
bool startMode(GameSession& game, int mode);

// Lets the bot play the game the scene shows until it is over, at most
// `maxPolls` looks at the dump. `check`, if given, looks at every dump state
// on the way, and then so do the bot's moveBroke and the promise that a
// ready bot finds a move.
WholeGame playGame(GameSession& game, GameBot& bot, const StepCheck& check = {},
                   int maxPolls = 20000);

// Starts mode `mode` from the menu (startMode), then playGame.
WholeGame playWholeGame(GameSession& game, GameBot& bot, int mode, const StepCheck& check = {},
                        int maxPolls = 20000);

// Back to the menu from a mode scene: through the game-over overlay once it
// has come and slid in when the game is `over`, else through the pause
// button (where the dump's itemPause stands) and the panel's home button.
// Nothing on the menu.
void goHome(GameSession& game, bool over);

// The two legs of home through the pause panel: the pause button where the
// dump's itemPause stands, until the panel is in; then the panel's home
// button.
void openPause(GameSession& game);
void homeFromPause(GameSession& game);

// Once the game is over: until the game-over overlay has come and slid in,
// so that its buttons take a tap.
void awaitGameOver(GameSession& game);

// "X Y" of a dumped [x, y].
std::string placeOf(const nlohmann::json& point);

} // namespace testsupport
