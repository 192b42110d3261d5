// The pop scene's gestures for the long runs.
#include "support/ModeTesting.h"
#include "support/RandomGestures.h"

void gestureparts::pop(testsupport::ModeGestures& parts) {
    parts.add({"ScenePop", [](testsupport::RandomGestures& random, const nlohmann::json&) {
                   bool undo = false;
                   return random.pop(undo);
               }});
}
