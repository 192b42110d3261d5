// Gathered apart from the test parts, so that the soak links no bot.
#include "support/ModeTesting.h"

namespace testsupport {

const std::vector<ModeGesturePart>& modeGestures() {
    static const std::vector<ModeGesturePart> parts = [] {
        ModeGestures given;
#define TESSELLON_ADD_GESTURE_PARTS(folder) gestureparts::folder(given);
        TESSELLON_MODE_FOLDERS(TESSELLON_ADD_GESTURE_PARTS)
#undef TESSELLON_ADD_GESTURE_PARTS
        return given.parts;
    }();
    return parts;
}

} // namespace testsupport
