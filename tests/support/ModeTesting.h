// What each row of the table of modes (app/ModeTable.h) brings to the
// tests and the benchmarks: its bot and its picture checks, and, apart so
// that the soak needs no game, the scene's own gestures for the long runs.
// Each folder of TESSELLON_MODE_FOLDERS gives them by the rows' names in
// `testparts::<folder>` (tests/support/modes/<Folder>Testing.cpp) and
// `gestureparts::<folder>` (tests/support/modes/<Folder>Gestures.cpp).
#pragma once

#include "app/ModeTable.h"
#include "modes/common/BoardGeometry.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace testsupport {

class GameBot;
class RandomGestures;

// One screenshot and draw-list check of a mode's scene.
struct PictureCase {
    // Also the draw list's golden: tests/data/drawlists/<name>.txt.
    const char* name;
    BoardGeometry board;
    // Driver lines after the start and the moves: cells onto the board,
    // frames.
    const char* play;
    // The mode's bot's moves, first.
    int moves = 0;
    // A picture the scene must show whole where it stands, or none.
    const char* shows = nullptr;
};

struct ModeTestPart {
    // The row's name in the table of modes.
    const char* mode = "";
    std::function<std::unique_ptr<GameBot>()> bot;
    std::vector<PictureCase> pictures;
};

struct ModeGesturePart {
    // The layer of the scene that hears them ("SceneLights").
    const char* scene = "";
    // The driver lines of one of the scene's own inputs in `state`.
    std::function<std::vector<std::string>(RandomGestures& random, const nlohmann::json& state)>
        next;
};

class ModeTesting {
public:
    void add(ModeTestPart part) { parts.push_back(std::move(part)); }
    std::vector<ModeTestPart> parts;
};

class ModeGestures {
public:
    void add(ModeGesturePart part) { parts.push_back(std::move(part)); }
    std::vector<ModeGesturePart> parts;
};

// Every folder's test parts, one a row in the table's order; stops the run
// with a message when a row has none, or two, or a part names no row.
const std::vector<ModeTestPart>& modeTestParts();
// Every folder's gestures.
const std::vector<ModeGesturePart>& modeGestures();

// A picture check of a row, with the row's number.
struct ModePictureCase {
    const char* name;
    int mode;
    BoardGeometry board;
    const char* play;
    int moves;
    const char* shows;
};
std::vector<ModePictureCase> modePictureCases();

} // namespace testsupport

namespace testparts {
#define TESSELLON_TEST_PARTS_OF(folder) void folder(testsupport::ModeTesting& parts);
TESSELLON_MODE_FOLDERS(TESSELLON_TEST_PARTS_OF)
#undef TESSELLON_TEST_PARTS_OF
} // namespace testparts

namespace gestureparts {
#define TESSELLON_GESTURE_PARTS_OF(folder) void folder(testsupport::ModeGestures& parts);
TESSELLON_MODE_FOLDERS(TESSELLON_GESTURE_PARTS_OF)
#undef TESSELLON_GESTURE_PARTS_OF
} // namespace gestureparts
