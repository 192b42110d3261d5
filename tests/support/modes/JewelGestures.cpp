// The jewel scene's gestures for the long runs.
#include "support/ModeTesting.h"
#include "support/RandomGestures.h"

void gestureparts::jewel(testsupport::ModeGestures& parts) {
    parts.add({"SceneJewelry", [](testsupport::RandomGestures& random,
                                  const nlohmann::json& state) { return random.jewel(state); }});
}
