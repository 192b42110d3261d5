/*
 * Runs the include checker layerViolations in two ways. Over the real source tree it must report
 * nothing. Over small temporary trees, each holding a single planted file, it must report that
 * file when it breaks a layer rule or lies in no layer, and stay silent when its include is
 * allowed. The planted cases give the clean result its worth, since a checker that found nothing
 * at all would pass the first test but not the others.
 */
#include "support/LayerRules.h"
#include "support/TempDir.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using testsupport::layerViolations;

TEST(Layers, NoIncludeRunsBackUpAndNoSdlHeaderLeavesThePlatform) {
    // Compared with an empty list rather than asked for empty(), so a failure prints the
    // violations themselves.
    EXPECT_EQ(layerViolations(TESSELLON_SOURCE_DIR), std::vector<std::string>{});
}

TEST(Layers, APlantedIncludeAgainstTheLayersIsFound) {
    struct Case {
        const char* file;
        // The whole directive, as quotes and angle brackets are both among the cases.
        const char* include;
        bool allowed;
    };
    // The same header can be right in one folder and wrong in another: modes/block/ScenePlay.h is
    // refused to frame and menu but allowed to game/ModeRegistry.cpp.
    const Case cases[] = {
        {"frame/Planted.cpp", "#include \"menu/SceneMenu.h\"", false},
        {"frame/Planted.cpp", "#include \"modes/block/ScenePlay.h\"", false},
        {"menu/Planted.cpp", "#include \"modes/block/ScenePlay.h\"", false},
        {"modes/pop/Planted.cpp", "#include \"modes/block/ObjectItems.h\"", false},
        {"modes/pop/Planted.cpp", "#include \"game/ModeRegistry.h\"", false},
        {"modes/common/Planted.h", "#include \"engine/base/Vec2.h\"", false},
        {"frame/Planted.h", "#include \"modes/common/Grid.h\"", false},
        {"modes/kit/Planted.h", "#include \"modes/pop/ScenePop.h\"", false},
        {"modes/pop/Planted.cpp", "#include \"modes/kit/CellBoard.h\"", true},
        {"app/ControlData.cpp", "#include \"frame/GameFrame.h\"", false},
        {"engine/Planted.h", "#include <SDL.h>", false},
        {"frame/Planted.h", "#include <SDL2/SDL_mixer.h>", false},
        {"engine/Planted.h", "#include \"platform/sdl/SdlPlatform.h\"", false},
        {"modes/pop/Planted.cpp", "#include \"modes/common/Grid.h\"", true},
        {"modes/pop/Planted.cpp", "#include \"frame/GameFrame.h\"", true},
        {"game/ModeRegistry.cpp", "#include \"modes/block/ScenePlay.h\"", true},
        {"app/Planted.cpp", "#include \"game/ModeRegistry.h\"", false},
        {"menu/Planted.cpp", "#include \"game/GameApp.h\"", false},
        // A mode's rules: the standard library and modes/common, nothing
        // else; only their own mode's scene sees them.
        {"modes/line/rules/Planted.h", "#include \"modes/common/Grid.h\"", true},
        {"modes/line/rules/Planted.h", "#include \"modes/line/rules/BallRuns.h\"", true},
        {"modes/line/rules/Planted.h", "#include <vector>", true},
        {"modes/line/rules/Planted.h", "#include \"engine/base/Vec2.h\"", false},
        {"modes/line/rules/Planted.h", "#include \"modes/line/SceneLine.h\"", false},
        {"modes/line/rules/Planted.h", "#include \"modes/pop/rules/CloseColumns.h\"", false},
        {"modes/line/rules/Planted.h", "#include <nlohmann/json.hpp>", false},
        {"modes/common/Planted.h", "#include <nlohmann/json.hpp>", false},
        {"modes/common/Planted.h", "#include <stdio.h>", false},
        {"modes/common/Planted.h", "#include \"modes/pop/rules/CloseColumns.h\"", false},
        {"modes/pop/Planted.cpp", "#include \"modes/pop/rules/CloseColumns.h\"", true},
        {"modes/pop/Planted.cpp", "#include \"modes/line/rules/BallRuns.h\"", false},
        {"modes/kit/Planted.h", "#include \"modes/pop/rules/CloseColumns.h\"", false},
        {"modes/kit/Planted.h", "#include <nlohmann/json.hpp>", true},
        {"platform/sdl/Planted.cpp", "#include <SDL.h>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ": " + c.include);
        // A new root for each case, because many cases plant the same path and exactly one file
        // may be in the tree.
        testsupport::TempDir root;
        std::filesystem::path file = root / c.file;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "// planted\n" << c.include << "\n";
        std::vector<std::string> found = layerViolations(root.path());
        if (c.allowed) {
            EXPECT_TRUE(found.empty());
        } else {
            // Must stop here on a wrong count, as found[0] is read next.
            ASSERT_EQ(found.size(), 1u);
            // Only the part before the first space is compared, such as "frame/Planted.cpp:2"; the
            // wording after it is free to change.
            EXPECT_EQ(found[0].substr(0, found[0].find(' ')), std::string(c.file) + ":2");
        }
    }
}

TEST(Layers, AFileOutsideEveryLayerFolderIsFound) {
    // Files lying directly in modes or platform, or in a platform folder other than sdl. They hold
    // no include, so their place alone is what gets reported.
    for (const char* file : {"modes/Stray.cpp", "platform/Stray.h", "platform/other/Stray.cpp"}) {
        SCOPED_TRACE(file);
        testsupport::TempDir root;
        std::filesystem::path path = root / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << "// planted\n";
        EXPECT_EQ(layerViolations(root.path()),
                  std::vector<std::string>{std::string(file) + " is in no layer"});
    }
}

} // namespace
