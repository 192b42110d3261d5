// tessellon_soak [--states] [--per-mode] STEPS [SEED [VISIT]]: a long run of random input
// through the headless program over every scene the menu can start. With
// --per-mode STEPS counts inputs for each row of the table of modes, so that
// the run grows with the table. At the menu it
// starts the next mode that has a scene, in turn (one off the menu by its
// number); in a mode it gives the
// mode's own gestures and taps, swipes, drags from the block tray, the back
// key and the keyboard's keys, leaves and returns (RandomGestures.h), for at
// most VISIT inputs (default 60), then goes home through the pause panel or
// the game-over overlay.
// After every input the dump of a mode scene must keep the promises every
// mode makes and those of its own mode (ModePromises.h). With --states a
// visit gives the mode's own gestures only and comes back to the mode from
// the menu until its VISIT inputs are given (a random tap may have left it),
// and each mode scene must have shown every state that random input can
// reach in it.
// Run against the sanitizer build, a freed node or a leak ends the
// program, and the soak with it. Exits 0 when every step kept its promises
// and every scene was visited, else 1 with the step, the frame and the input
// that broke it.
#include "app/ModeTable.h"
#include "support/ModePromises.h"
#include "support/ProgramSession.h"
#include "support/RandomGestures.h"
#include "support/TempDir.h"

#include <charconv>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Where the overlays keep their home buttons: the pause panel's column
// (250 from its left edge, which rests at its open x) at 180 up, and the
// game-over panel's at (384, 250) once it has slid in.
constexpr float kPauseColumnX = 250.0f;
constexpr int kPauseHomeY = 180;
constexpr const char* kGameOverHome = "tap 384 250";

struct Arguments {
    long steps = 0;
    unsigned seed = 20261223;
    int visit = 60;
    bool states = false;
};

// Takes a leading flag off the command line when it is there.
bool takeFlag(int& argc, char**& argv, const char* flag) {
    if (argc > 1 && std::string(argv[1]) == flag) {
        --argc;
        ++argv;
        return true;
    }
    return false;
}

bool parseArguments(int argc, char** argv, Arguments& out) {
    out.states = takeFlag(argc, argv, "--states");
    const bool perMode = takeFlag(argc, argv, "--per-mode");
    auto number = [](const char* text, auto& value) {
        std::string s = text;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        return ec == std::errc() && end == s.data() + s.size();
    };
    if (argc < 2 || argc > 4 || !number(argv[1], out.steps) || out.steps < 1 ||
        (argc > 2 && !number(argv[2], out.seed)) ||
        (argc > 3 && (!number(argv[3], out.visit) || out.visit < 1))) {
        std::cerr << "usage: tessellon_soak [--states] [--per-mode] STEPS [SEED [VISIT]]\n"
                     "  --states    fail when a mode scene missed a state it can reach\n"
                     "  --per-mode  STEPS is for each mode of the table\n"
                     "  STEPS  inputs to give, at least 1\n"
                     "  SEED   of the random input (20261223)\n"
                     "  VISIT  inputs at most in one mode before going home (60)\n";
        return false;
    }
    if (perMode) {
        out.steps *= modetable::kAllModeCount;
    }
    return true;
}

class Soak {
public:
    Soak(const Arguments& args, const std::string& dataDir)
        : args_(args), input_(args.seed), run_(dataDir) {}

    int run() {
        if (!run_.isRunning()) {
            std::cerr << "soak: the program did not start\n";
            return 1;
        }
        for (long step = 0; step < args_.steps; ++step) {
            if (!takeStep(step)) {
                return 1;
            }
        }
        const int status = run_.finish();
        if (status != 0) {
            std::cerr << "soak: the program ended with status " << status << "\n" << run_.error();
            return 1;
        }
        std::cout << "soak: " << args_.steps << " inputs, " << frame_ << " frames, scenes:";
        for (const std::string& scene : visited_) {
            std::cout << " " << scene;
        }
        std::cout << "\n";
        for (int mode : modesWithScene_) {
            if (!visitedModes_.count(mode)) {
                std::cerr << "soak: mode " << mode << " has a scene but was never visited; give "
                          << "more steps\n";
                return 1;
            }
        }
        if (args_.states) {
            for (const auto& [layer, seen] : visits_) {
                const std::string missed = testsupport::unvisitedModeStates(layer, seen);
                if (!missed.empty()) {
                    std::cerr << "soak: " << layer << ": " << missed << "; give more steps\n";
                    return 1;
                }
            }
        }
        return 0;
    }

private:
    bool takeStep(long step) {
        json dump = run_.query("dump");
        if (dump.is_null()) {
            std::cerr << "soak: step " << step << ": the program stopped after:\n"
                      << lastInput_ << run_.error();
            return false;
        }
        frame_ = dump["frame"].get<long>();
        const std::string layer = dump["layer"].is_string() ? dump["layer"] : "none";
        const json& state = dump["state"];
        const json events = run_.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                // A new scene starts a new game and a new score.
                last_ = nullptr;
                // With --states a visit lasts its inputs, across the
                // returns from the menu.
                if (!args_.states) {
                    visitLength_ = 0;
                }
                if (e["layer"] != "SceneMenu") {
                    ++visits_[e["layer"].get<std::string>()].games;
                }
            }
        }
        std::vector<std::string> lines;
        if (layer == "SceneMenu") {
            visited_.insert(layer);
            lines = fromMenu(state);
        } else {
            visited_.insert(layer + ":" + std::to_string(state.value("modeGame", -1)));
            visitedModes_.insert(state.value("modeGame", -1));
            const std::string broken = testsupport::brokenModePromise(layer, state, last_);
            if (!broken.empty()) {
                std::cerr << "soak: step " << step << ", frame " << frame_ << ", " << layer << ": "
                          << broken << ", after:\n"
                          << lastInput_;
                return false;
            }
            visits_[layer].see(state);
            last_ = state;
            lines = ++visitLength_ > args_.visit ? goHome(state)
                                                 : input_.next(layer, state, args_.states);
        }
        lastInput_.clear();
        for (const std::string& line : lines) {
            lastInput_ += line + "\n";
            run_.send(line);
        }
        return true;
    }

    // Starts the next mode that has a scene. The back key and the menu's
    // other buttons are left alone: they end the run or leave the game.
    std::vector<std::string> fromMenu(const json& state) {
        const json& icons = state["arrIconMode"];
        modesWithScene_.clear();
        for (size_t i = 0; i < icons.size(); ++i) {
            if (icons[i]["hasScene"].get<bool>()) {
                modesWithScene_.push_back(static_cast<int>(i));
            }
        }
        // The modes off the menu, which all have scenes, by their numbers.
        for (int mode = modetable::kModeCount; mode < modetable::kAllModeCount; ++mode) {
            modesWithScene_.push_back(mode);
        }
        if (!args_.states || mode_ < 0 || visitLength_ > args_.visit) {
            mode_ = modesWithScene_[nextMode_++ % modesWithScene_.size()];
            visitLength_ = 0;
        }
        const int mode = mode_;
        if (mode >= static_cast<int>(icons.size())) {
            return {"open " + std::to_string(mode), input_.frames(1, 10)};
        }
        const json& at = icons[mode]["position"];
        return {"tap " + std::to_string(at[0].get<float>()) + " " +
                    std::to_string(at[1].get<float>()),
                input_.frames(1, 10)};
    }

    // Back to the menu through whichever overlay is up, opening the pause
    // panel first when none is.
    std::vector<std::string> goHome(const json& state) {
        const std::string pause = state.value("pauseState", "");
        if (pause == "gameover") {
            return {"frames 60", kGameOverHome, "frames 5"};
        }
        if (pause == "paused") {
            const float x = state["layerPause"]["position"][0].get<float>() + kPauseColumnX;
            return {"tap " + std::to_string(x) + " " + std::to_string(kPauseHomeY), "frames 5"};
        }
        // The back key opens the panel where the mode lets it; the pause
        // button in every mode (a mode whose back key does nothing, or a
        // tutorial that keeps both shut, stays until the next try).
        if (keyTried_ && state.contains("itemPause") && state["itemPause"].is_object()) {
            keyTried_ = false;
            const json& at = state["itemPause"]["position"];
            return {"tap " + std::to_string(at[0].get<float>()) + " " +
                        std::to_string(at[1].get<float>()),
                    "frames 60"};
        }
        keyTried_ = true;
        return {"key", "frames 60"};
    }

    Arguments args_;
    testsupport::RandomGestures input_;
    testsupport::ProgramSession run_;
    long frame_ = 0;
    // The previous dump state in the same game; null at its start.
    json last_;
    int visitLength_ = 0;
    // The last way home was the back key: the next is the pause button.
    bool keyTried_ = false;
    size_t nextMode_ = 0;
    // The mode of the visit; -1 before the first.
    int mode_ = -1;
    std::vector<int> modesWithScene_;
    std::set<std::string> visited_;
    std::set<int> visitedModes_;
    std::map<std::string, testsupport::ModeVisits> visits_;
    std::string lastInput_;
};

} // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (!parseArguments(argc, argv, args)) {
        return 2;
    }
    testsupport::TempDir dir;
    return Soak(args, dir.str()).run();
}
