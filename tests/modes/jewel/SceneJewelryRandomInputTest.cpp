// A long run of random input on the jewel scene through the headless
// program: taps, sideways and downward drags, several fingers, the back key,
// the pause panel's buttons, leaving and returning, now and then a move a
// player would make, whole games to their end and back in through the menu.
// After each input the dump must keep the rules' promises: the cells show
// the well's value, a piece that falls lies on empty cells inside the well
// (its top may stand above it), a well that takes gestures is settled and
// holds no match, the score never falls within a game and the shown score
// never passes it. The sanitizer build runs it too, which is where a freed
// node would show.
#include "modes/common/ColumnGravity.h"
#include "modes/jewel/rules/JewelMatch.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/RandomGestures.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

ColourGrid wellOf(const json& state) {
    ColourGrid well(8, 12, kEmpty);
    for (int c = 0; c < 8; ++c) {
        for (int r = 0; r < 12; ++r) {
            const json& cell = state["arrItems"][c][r];
            well.at(c, r) = cell["visible"].get<bool>() ? cell["indexColor"].get<int>() : kEmpty;
        }
    }
    return well;
}

// The promises a dump of SceneJewelry keeps; "" when it keeps them all.
std::string brokenPromise(const json& state, int lastScore) {
    if (state["wellMismatch"] != "") {
        return "the cells do not show the well: " + state["wellMismatch"].get<std::string>();
    }
    const ColourGrid well = wellOf(state);
    const std::string status = state["status"];
    const json& piece = state["jewelMove"];
    if ((status == "Touch" || status == "Fast") && piece["visible"].get<bool>()) {
        for (const json& cell : piece["cells"]) {
            BoardPoint p{cell[0].get<int>(), cell[1].get<int>()};
            if (p.row == 12 && p.column >= 0 && p.column < 8) {
                continue;
            }
            if (!well.contains(p) || well(p) != kEmpty) {
                return "the piece stands on a jewel or outside the well";
            }
        }
        if (nextFall(well)) {
            return "a gap under a jewel while a piece falls";
        }
        if (matchJewels(well).centres > 0) {
            return "a match left while a piece falls";
        }
    }
    if (state["score"].get<int>() < lastScore) {
        return "the score fell";
    }
    if (state["scoreShow"].get<int>() > state["score"].get<int>()) {
        return "the shown score passed the score";
    }
    return {};
}

TEST(SceneJewelryRandomInput, KeepsItsPromisesUnderThousandsOfFramesOfRandomInput) {
    testsupport::TempDir dir;
    testsupport::ProgramSession run(dir.str());
    ASSERT_TRUE(run.isRunning());
    testsupport::RandomGestures input(20261224);

    int lastScore = 0;
    std::string lastInput;
    std::set<std::string> statuses;
    int games = 0;
    for (int step = 0; step < 700; ++step) {
        json dump = run.query("dump");
        ASSERT_FALSE(dump.is_null()) << "step " << step << ": the program stopped\n" << run.error();
        const std::string layer = dump["layer"];
        const json events = run.query("events");
        for (const json& e : events["events"]) {
            if (e["type"] == "scene") {
                lastScore = 0;
                games += e["layer"] == "SceneJewelry";
            }
        }
        if (layer == "SceneJewelry") {
            const std::string broken = brokenPromise(dump["state"], lastScore);
            ASSERT_EQ(broken, "") << "step " << step << ", frame " << dump["frame"] << " after:\n"
                                  << lastInput;
            lastScore = dump["state"]["score"];
            statuses.insert(dump["state"]["status"].get<std::string>());
        }
        lastInput.clear();
        // Back into the jewel mode from the menu.
        const std::vector<std::string> lines =
            layer == "SceneMenu" ? std::vector<std::string>{testsupport::iconTap(6), "frames 2"}
                                 : input.jewel(dump["state"]);
        for (const std::string& line : lines) {
            lastInput += line + "\n";
            run.send(line);
        }
    }
    EXPECT_EQ(run.finish(), 0) << run.error();
    EXPECT_GE(games, 2);
    EXPECT_EQ(statuses, (std::set<std::string>{"Touch", "Fast", "Down", "Eat", "GameOver"}))
        << "every state was seen";
}

} // namespace
