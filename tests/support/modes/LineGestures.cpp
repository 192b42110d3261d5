// The line scene's gestures for the long runs.
#include "support/ModeTesting.h"
#include "support/RandomGestures.h"

void gestureparts::line(testsupport::ModeGestures& parts) {
    parts.add({"SceneLine", [](testsupport::RandomGestures& random, const nlohmann::json& state) {
                   return random.line(state);
               }});
}
