// The check of the modes' parts against the table of modes: every row takes
// exactly one whole part, found by its name, or the game does not start.
#include "frame/ModeParts.h"

#include "engine/scene/Scene.h"
#include "frame/ModeRules.h"
#include "frame/SceneRoutes.h"
#include "game/ModeRegistry.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

std::unique_ptr<engine::Scene> noScene() {
    return nullptr;
}

ModePart whole(const char* mode) {
    return {mode, &noScene, {"a", "b", "c", "d"}, {}};
}

// A part for every row.
ModeParts everyRow() {
    ModeParts parts;
    for (const ModeInfo& row : modetable::kModes) {
        parts.add(whole(row.name));
    }
    return parts;
}

TEST(ModeParts, APartForEveryRowHasNoProblem) {
    EXPECT_EQ(everyRow().problems(), std::vector<std::string>{});
}

TEST(ModeParts, ARowWithoutAWholePartIsNamed) {
    struct Case {
        const char* what;
        ModePart extra;
        std::string problem;
    };
    const std::string last = modetable::kModes.back().name;
    ModePart sceneless = whole(last.c_str());
    sceneless.scene = nullptr;
    ModePart cardless = whole(last.c_str());
    cardless.rules[3] = nullptr;
    const Case cases[] = {
        {"a name of no row", whole("Lites"), "a part for \"Lites\", which is no row of the table"},
        {"a row given twice", whole("Pop"), "a second part for \"Pop\""},
    };
    for (const Case& c : cases) {
        ModeParts parts = everyRow();
        parts.add(c.extra);
        EXPECT_EQ(parts.problems(), std::vector<std::string>{c.problem}) << c.what;
    }
    // The last row left out, or given without its scene or its card.
    const std::pair<std::optional<ModePart>, std::string> lastRow[] = {
        {std::nullopt, "no part for \"" + last + "\""},
        {sceneless, "\"" + last + "\" has no scene"},
        {cardless, "\"" + last + "\" has no rules card"},
    };
    for (const auto& [given, problem] : lastRow) {
        ModeParts parts;
        for (int row = 0; row + 1 < modetable::kAllModeCount; ++row) {
            parts.add(whole(modetable::kModes[static_cast<size_t>(row)].name));
        }
        if (given) {
            parts.add(*given);
        }
        EXPECT_EQ(parts.problems(), std::vector<std::string>{problem});
    }
}

TEST(ModePartsDeathTest, InstallingPartsWithAProblemStopsTheProgram) {
    ModeParts parts;
    parts.add(whole("Classic"));
    EXPECT_DEATH(parts.install(), "no part for \"Bomb\"");
}

// The registry gives every row its own scene and card, the template mode's
// included, whose card is its own and not the first mode's.
TEST(ModeParts, TheRegistryGivesEveryRowItsSceneAndCard) {
    ModeRegistry::install();
    for (int mode = 0; mode < modetable::kAllModeCount; ++mode) {
        SCOPED_TRACE(mode);
        EXPECT_NE(SceneRoutes::anyMode(mode), nullptr);
        const ModeRules card = ModeRules::of(mode);
        EXPECT_EQ(card.title, modetable::kModes[static_cast<size_t>(mode)].name);
        EXPECT_EQ(card.picture, "pause/rules_" + std::to_string(mode) + ".png");
    }
    EXPECT_NE(std::string(ModeRules::of(modetable::rowNamed("Lights")).lines[0]),
              ModeRules::of(0).lines[0]);
}

} // namespace
