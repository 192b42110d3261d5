// One picture check for every mode scene, a table: the mode started from
// the menu, a few inputs and frames, then a screenshot in which every board
// cell the dump shows as occupied (drawn at full size) shows its own picture
// where the board puts it, and the pause button stands where the dump
// places it (and, where drawn at full size, shows its picture there). Catches a scene that keeps
// the right state but draws nothing, or draws it in the wrong place. Pictures come from the asset
// roots the program reads.
//
// Beside it, over the same table, each scene's draw list: every node the
// renderer visits, in the order it draws them (a child under its parent
// first), as text, compared with the golden under tests/data/drawlists/.
// A change to what a scene draws shows there in review; with
// TESSELLON_UPDATE_DRAWLISTS set, the test writes the goldens anew instead.
#include "app/ModeTable.h"
#include "modes/common/BoardGeometry.h"
#include "support/AssetRoots.h"
#include "support/MenuIcons.h"
#include "support/ModeTesting.h"
#include "support/Picture.h"
#include "support/ProgramRun.h"
#include "support/TempDir.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <string>

namespace {

using nlohmann::json;
using testsupport::findAsset;
using testsupport::Picture;
using testsupport::shownShare;

// Each mode's cases come from its folder's test part (ModeTesting.h).
using SceneCase = testsupport::ModePictureCase;

const std::vector<SceneCase> kScenes = testsupport::modePictureCases();

// The driver line that starts the case's mode: its icon, or its number for a
// mode off the menu.
std::string startOf(const SceneCase& c) {
    return c.mode < modetable::kModeCount ? testsupport::iconTap(c.mode)
                                          : "open " + std::to_string(c.mode);
}

// The picture a child of the main layer at (x, y) shows as it is (scale 1,
// unturned, opaque); none when no such picture stands there.
std::optional<std::string> pictureAt(const json& layer, float x, float y) {
    for (const json& node : layer["children"]) {
        if (node.contains("image") && node["visible"] == true && node["opacity"] == 255 &&
            node["rotation"] == 0.0 && node["scale"] == json({1.0, 1.0}) &&
            node["position"] == json({x, y})) {
            return node["image"].get<std::string>();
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

class ScenePicture : public testing::TestWithParam<SceneCase> {};

TEST_P(ScenePicture, OccupiedCellsAndThePauseButtonShowTheirPicturesWhereTheDumpPutsThem) {
    const SceneCase& c = GetParam();
    testsupport::TempDir dir;
    const std::string shot = (dir / "scene.png").string();
    auto run = testsupport::runScript("set istutorial bool false\n" + startOf(c) + "\nframes 1\n" +
                                          c.play + "dump\nscreenshot " + shot + "\n",
                                      dir.str());
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    const json& state = dumps[0]["state"];
    ASSERT_EQ(state["modeGame"], c.mode);
    const json& layer = dumps[0]["tree"]["children"][0];
    Picture screen(shot);
    ASSERT_TRUE(screen.ok());

    int checked = 0;
    for (int column = 0; column < c.board.columns; ++column) {
        for (int row = 0; row < c.board.rows; ++row) {
            if (state["arrItems"][column][row]["visible"] != true) {
                continue;
            }
            const float x = c.board.centreX(static_cast<float>(column));
            const float y = c.board.centreY(static_cast<float>(row));
            auto picture = pictureAt(layer, x, y);
            if (!picture) {
                continue; // drawn smaller or larger (a border cell, a growing ball)
            }
            Picture art(findAsset(*picture));
            ASSERT_TRUE(art.ok()) << *picture;
            EXPECT_GT(shownShare(screen, art, static_cast<int>(x), static_cast<int>(y)), 0.9)
                << *picture << " on cell (" << column << ", " << row << ")";
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "no occupied cell drawn at full size";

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
                             return std::string(info.param.name);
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
    std::vector<std::string> args = testsupport::scriptArgs(dir.str());
    args.insert(args.end(), {"--seed", "20261231"});
    auto run = testsupport::runProgram(args, "set istutorial bool false\n" + startOf(c) +
                                                 "\nframes 1\n" + c.play + "dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = run.ofType("dump");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["state"]["modeGame"], c.mode);
    std::ostringstream list;
    drawList(dumps[0]["tree"], 0, list);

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
                             return std::string(info.param.name);
                         });

} // namespace
