// The random input of the long runs (the soak and the scenes' random-input
// tests): one generator, with the gestures each mode scene hears (cells to
// touch, swipes, its buttons) and taps, drags and keys anywhere for the
// rest. The same seed gives the same lines.
#pragma once

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

class RandomGestures {
public:
    explicit RandomGestures(unsigned seed) : random_(seed) {}

    int between(int low, int high);
    // "X Y" inside the rectangle.
    std::string point(int left, int bottom, int right, int top);
    std::string frames(int low, int high);

    // The driver lines of one input in the mode scene `layer` showing
    // `state`: half of the time one of the scene's own gestures, where its
    // mode's folder gives them (ModeTesting.h), else one of anyScene's; with
    // `ownOnly`, always the scene's own where it has them.
    std::vector<std::string> next(const std::string& layer, const nlohmann::json& state,
                                  bool ownOnly = false);

    // Taps and drags anywhere (from the block tray in ScenePlay), the back
    // key, the keyboard's keys, leaving and returning, waits.
    std::vector<std::string> anyScene(const std::string& layer);
    // Pop: taps on the board, undo (`undo` says so), pause and continue.
    std::vector<std::string> pop(bool& undo);
    // Colour: swipes with one of three fingers, the pause button.
    std::vector<std::string> colour();
    // Line: cell centres, often a full ball to pick or a free cell to send it to.
    std::vector<std::string> line(const nlohmann::json& state);
    // Jewel: a player's move now and then, sideways and downward drags, two
    // fingers, the pause panel's buttons.
    std::vector<std::string> jewel(const nlohmann::json& state);

private:
    std::mt19937 random_;
};

} // namespace testsupport
