// The lights mode's bot and picture check, the template of a mode's test part.
#include "modes/lights/LightsBoard.h"
#include "modes/lights/rules/LightsRule.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"

namespace testsupport {

namespace {

using nlohmann::json;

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

} // namespace testsupport

void testparts::lights(testsupport::ModeTesting& parts) {
    parts.add({"Lights",
               [] { return std::make_unique<testsupport::LightsGameBot>(); },
               // A tap on the middle cell.
               {{"lights", boards::lights, "tap 384 640\nframes 2\n"}}});
}
