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
#include "modes/jewel/JewelMatch.h"
#include "support/JewelBot.h"
#include "support/MenuIcons.h"
#include "support/ProgramSession.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

class RandomGestures {
public:
    explicit RandomGestures(unsigned seed) : random_(seed) {}

    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }

    std::string point(int left, int bottom, int right, int top) {
        return std::to_string(between(left, right)) + " " + std::to_string(between(bottom, top));
    }

    std::vector<std::string> next(const std::string& layer, const json& state) {
        if (layer == "SceneMenu") {
            // Back into the jewel mode.
            return {testsupport::iconTap(6), "frames 2"};
        }
        const int roll = between(0, 99);
        const std::string frames = "frames " + std::to_string(between(0, 30));
        if (roll < 20 && testsupport::JewelBot::canSteer(state)) {
            // A move that a player would make, so that matches and cascades
            // come often.
            testsupport::JewelBot bot(state);
            std::vector<std::string> lines = bot.commands(bot.choose());
            lines.push_back("frames " + std::to_string(between(10, 40)));
            return lines;
        }
        if (roll < 25) {
            return {"tap " + point(40, 100, 728, 1100), frames};
        }
        if (roll < 50) {
            const int x = between(60, 700);
            const int y = between(150, 1000);
            const int dx = between(-300, 300);
            return {"down " + std::to_string(x) + " " + std::to_string(y),
                    "move " + std::to_string(x + dx / 2) + " " + std::to_string(y),
                    "frames " + std::to_string(between(0, 3)),
                    "move " + std::to_string(x + dx) + " " + std::to_string(y + between(-20, 20)),
                    "up " + std::to_string(x + dx) + " " + std::to_string(y),
                    frames};
        }
        if (roll < 62) {
            const std::string at = point(100, 400, 700, 1000);
            return {"down " + at, "move " + point(100, 100, 700, 400), "up 384 300", frames};
        }
        if (roll < 68) {
            // Two fingers at once.
            return {"down " + point(100, 200, 700, 900) + " 1",
                    "down " + point(100, 200, 700, 900) + " 2",
                    "move " + point(100, 200, 700, 900) + " 2",
                    "move " + point(100, 200, 700, 900) + " 1",
                    "frames 1",
                    "up 384 600 1",
                    "up 384 600 2"};
        }
        if (roll < 74) {
            return {"tap 698 1210", "frames " + std::to_string(between(0, 25)),
                    "tap " + point(300, 150, 740, 1250), frames};
        }
        if (roll < 78) {
            return {"key", "frames " + std::to_string(between(0, 25))};
        }
        if (roll < 81) {
            return {"down " + point(100, 200, 700, 900),
                    "background",
                    "frames 5",
                    "foreground",
                    "up 384 600",
                    "frames 2"};
        }
        return {"frames " + std::to_string(between(30, 400))};
    }

private:
    std::mt19937 random_;
};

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
    RandomGestures input(20261224);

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
        for (const std::string& line : input.next(layer, dump["state"])) {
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
