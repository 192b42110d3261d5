// The colour scene's gestures for the long runs.
#include "support/ModeTesting.h"
#include "support/RandomGestures.h"

void gestureparts::colour(testsupport::ModeGestures& parts) {
    parts.add({"SceneColor", [](testsupport::RandomGestures& random, const nlohmann::json&) {
                   return random.colour();
               }});
}
