// The lights scene's gestures for the long runs, the template of a mode's own:
// a tap on one of its cells.
#include "modes/lights/LightsBoard.h"
#include "support/ModeTesting.h"
#include "support/RandomGestures.h"

void gestureparts::lights(testsupport::ModeGestures& parts) {
    parts.add({"SceneLights", [](testsupport::RandomGestures& random, const nlohmann::json&) {
                   const BoardGeometry& g = boards::lights;
                   const int column = random.between(0, g.columns - 1);
                   const int row = random.between(0, g.rows - 1);
                   return std::vector<std::string>{
                       "tap " + std::to_string(static_cast<int>(g.centreX(column))) + " " +
                           std::to_string(static_cast<int>(g.centreY(row))),
                       random.frames(1, 10)};
               }});
}
