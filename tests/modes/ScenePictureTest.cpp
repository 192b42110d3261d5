// One picture check for the menu and every mode scene, a table: the mode
// started from the menu, a few inputs and frames (or moves of the mode's
// bot), then a screenshot in which every board cell the dump shows as
// occupied (drawn at full size) shows its own picture where the board puts
// it, the menu's icons where its dump places them, a picture the case names
// (a bomb, the clock) where the scene puts it, and the pause button where the
// dump places it (and, where drawn at full size, shows its picture there).
// Catches a scene that keeps the right state but draws nothing, or draws it
// in the wrong place. Pictures come from the asset roots the program reads.
//
// Beside it, over the same table, each scene's draw list: every node the
// renderer visits, in the order it draws them (a child under its parent
// first), as text, compared with the golden under tests/data/drawlists/.
// A change to what a scene draws shows there in review; with
// TESSELLON_UPDATE_DRAWLISTS set, the test writes the goldens anew instead.
#include "app/ModeTable.h"
#include "modes/common/BoardGeometry.h"
#include "support/AssetRoots.h"
#include "support/GameBot.h"
#include "support/MenuIcons.h"
#include "support/ModeTesting.h"
#include "support/Picture.h"
#include "support/ProgramGame.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;
using testsupport::findAsset;
using testsupport::Picture;
using testsupport::shownShare;

// The menu's row in the table: no mode started.
constexpr int kMenu = -1;

struct SceneCase {
    // Also the draw list's golden: tests/data/drawlists/<name>.txt.
    const char* name;
    int mode;
    // The board whose occupied cells are checked; the menu has none, and
    // its icons are checked where its dump places them.
    BoardGeometry board;
    // Driver lines after the start and the moves: cells onto the board,
    // frames.
    const char* play;
    // The mode's bot's moves, first.
    int moves = 0;
    // A picture the scene must show whole where it stands (among the cells
    // or elsewhere in the scene), or none.
    const char* shows = nullptr;
};

// The menu's, then each mode's from its folder's test part (ModeTesting.h).
const std::vector<SceneCase> kScenes = [] {
    std::vector<SceneCase> cases = {{"menu", kMenu, {}, ""}};
    for (const testsupport::ModePictureCase& c : testsupport::modePictureCases()) {
        cases.push_back({c.name, c.mode, c.board, c.play, c.moves, c.shows});
    }
    return cases;
}();

// The case's scene through the headless program started with `moreArgs`,
// its dump (with the tree), and, with a `shot` path, its screenshot there.
json sceneOf(const SceneCase& c, const std::string& dataDir,
             const std::vector<std::string>& moreArgs, const std::string& shot = "") {
    testsupport::ProgramSession run(dataDir, moreArgs);
    run.send("set istutorial bool false");
    if (c.mode != kMenu) {
        // Its icon, or its number for a mode off the menu.
        run.send(c.mode < modetable::kModeCount ? testsupport::iconTap(c.mode)
                                                : "open " + std::to_string(c.mode));
    }
    run.send("frames 1");
    if (c.moves > 0) {
        testsupport::ProgramGame game(run);
        auto bot = testsupport::makeBot(c.mode);
        for (int moves = 0; moves < c.moves;) {
            const json state = game.dump()["state"];
            std::vector<std::string> input;
            if (bot->ready(state)) {
                input = bot->next(state);
            }
            for (const std::string& line : input) {
                run.send(line);
            }
            moves += !input.empty();
            if (input.empty()) {
                run.send("frames " + std::to_string(bot->waitFrames()));
            }
        }
    }
    std::istringstream lines(c.play);
    for (std::string line; std::getline(lines, line);) {
        run.send(line);
    }
    json dump = run.query("dump");
    if (!shot.empty()) {
        run.send("screenshot " + shot);
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    return dump;
}

// The picture a child of the main layer at (x, y) shows as it is (scale 1,
// unturned, opaque); none when no such picture stands there.
std::optional<json> pictureAt(const json& layer, float x, float y) {
    for (const json& node : layer["children"]) {
        if (node.contains("image") && node["visible"] == true && node["opacity"] == 255 &&
            node["rotation"] == 0.0 && node["scale"] == json({1.0, 1.0}) &&
            node["position"] == json({x, y})) {
            return node;
        }
    }
    return std::nullopt;
}

// The image button at the design point (x, y).
std::optional<json> buttonAt(const json& node, float x, float y) {
    if (node.value("class", "") == "MenuItemSprite" && node["position"] == json({x, y})) {
        return node;
    }
    for (const json& child : node["children"]) {
        if (auto found = buttonAt(child, x, y)) {
            return found;
        }
    }
    return std::nullopt;
}

// A case by its name in gtest's messages.
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

class ScenePicture : public testing::TestWithParam<SceneCase> {};

// The design points whose picture the case's screenshot must show: the
// occupied cells of its board, the menu's icons, and wherever its `shows`
// picture stands.
std::vector<std::pair<float, float>> spotsOf(const SceneCase& c, const json& state,
                                             const json& layer) {
    std::vector<std::pair<float, float>> spots;
    for (int column = 0; column < c.board.columns; ++column) {
        for (int row = 0; row < c.board.rows; ++row) {
            if (state["arrItems"][column][row]["visible"] == true) {
                spots.emplace_back(c.board.centreX(static_cast<float>(column)),
                                   c.board.centreY(static_cast<float>(row)));
            }
        }
    }
    if (c.mode == kMenu) {
        for (const json& icon : state["arrIconMode"]) {
            spots.emplace_back(icon["position"][0].get<float>(), icon["position"][1].get<float>());
        }
    }
    for (const json& node : layer["children"]) {
        const json at = node["position"];
        if (c.shows && node.value("image", "") == c.shows &&
            std::find(spots.begin(), spots.end(),
                      std::pair(at[0].get<float>(), at[1].get<float>())) == spots.end()) {
            spots.emplace_back(node["position"][0].get<float>(), node["position"][1].get<float>());
        }
    }
    return spots;
}

TEST_P(ScenePicture, OccupiedCellsAndThePauseButtonShowTheirPicturesWhereTheDumpPutsThem) {
    const SceneCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string shot = (dir / "scene.png").string();
    const json dump = sceneOf(c, dir.str(), {}, shot);
    const json& state = dump["state"];
    if (c.mode != kMenu) {
        ASSERT_EQ(state["modeGame"], c.mode);
    }
    const json& layer = dump["tree"]["children"][0];
    Picture screen(shot);
    ASSERT_TRUE(screen.ok());

    int checked = 0;
    bool shown = false;
    for (const auto& [x, y] : spotsOf(c, state, layer)) {
        auto node = pictureAt(layer, x, y);
        if (!node) {
            continue; // drawn smaller or larger (a border cell, a growing ball)
        }
        const std::string picture = (*node)["image"];
        Picture art(findAsset(picture));
        ASSERT_TRUE(art.ok()) << picture;
        // What the picture carries over it (the bomb's count) hides a part.
        const double whole = (*node)["children"].empty() ? 0.9 : 0.8;
        EXPECT_GT(shownShare(screen, art, static_cast<int>(x), static_cast<int>(y)), whole)
            << picture << " at (" << x << ", " << y << ")";
        ++checked;
        shown = shown || (c.shows && picture == c.shows);
    }
    EXPECT_GT(checked, 0) << "no picture drawn at full size where the dump puts one";
    if (c.shows) {
        EXPECT_TRUE(shown) << c.shows << " not shown at full size";
    }
    if (!state.contains("itemPause")) {
        return; // the menu
    }

    // The pause button where the dump places it; drawn at full size (the
    // block and jewel modes), its picture shows there whole.
    const json& at = state["itemPause"]["position"];
    auto pause = buttonAt(layer, at[0].get<float>(), at[1].get<float>());
    ASSERT_TRUE(pause) << "no button where the dump places the pause button";
    if ((*pause)["scale"] == json({1.0, 1.0})) {
        Picture art(findAsset((*pause)["image"]));
        EXPECT_GT(shownShare(screen, art, at[0].get<int>(), at[1].get<int>()), 0.9)
            << (*pause)["image"];
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, ScenePicture, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace

namespace {

// The dump's tree (children in drawing order) as the renderer walks it: an
// invisible node and all under it skipped, the children below z 0 before
// their parent, the others after it; one line a node, indented by depth.
void drawList(const json& node, int depth, std::ostringstream& out) {
    if (node["visible"] != true) {
        return;
    }
    auto line = [&] {
        char numbers[160];
        std::snprintf(
            numbers, sizeof numbers, " at %.2f %.2f scale %.3f %.3f turn %.1f opacity %d z %d",
            node["position"][0].get<double>(), node["position"][1].get<double>(),
            node["scale"][0].get<double>(), node["scale"][1].get<double>(),
            node["rotation"].get<double>(), node["opacity"].get<int>(), node["z"].get<int>());
        out << std::string(2 * depth, ' ') << node["class"].get<std::string>();
        for (const char* what : {"image", "text"}) {
            if (node.contains(what)) {
                out << " " << what << " " << node[what].dump();
            }
        }
        out << numbers << "\n";
    };
    const json& children = node["children"];
    size_t i = 0;
    for (; i < children.size() && children[i]["z"].get<int>() < 0; ++i) {
        drawList(children[i], depth + 1, out);
    }
    line();
    for (; i < children.size(); ++i) {
        drawList(children[i], depth + 1, out);
    }
}

class SceneDrawList : public testing::TestWithParam<SceneCase> {};

TEST_P(SceneDrawList, WhatTheSceneDrawsIsItsGolden) {
    const SceneCase& c = GetParam();
    testsupport::TempDir dir;
    const json dump = sceneOf(c, dir.str(), {"--seed", "20261231"});
    if (c.mode != kMenu) {
        ASSERT_EQ(dump["state"]["modeGame"], c.mode);
    }
    std::ostringstream list;
    drawList(dump["tree"], 0, list);

    const std::string golden = std::string(TESSELLON_TEST_DATA) + "/drawlists/" + c.name + ".txt";
    if (std::getenv("TESSELLON_UPDATE_DRAWLISTS")) {
        std::ofstream(golden) << list.str();
        GTEST_SKIP() << "wrote " << golden;
    }
    std::ifstream kept(golden);
    ASSERT_TRUE(kept) << golden << " is missing: TESSELLON_UPDATE_DRAWLISTS=1 writes it";
    std::ostringstream expected;
    expected << kept.rdbuf();
    EXPECT_EQ(list.str(), expected.str())
        << "the scene draws otherwise than " << golden
        << "; if that is meant, TESSELLON_UPDATE_DRAWLISTS=1 writes it anew";
}

INSTANTIATE_TEST_SUITE_P(EveryScene, SceneDrawList, testing::ValuesIn(kScenes),
                         [](const testing::TestParamInfo<SceneCase>& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
