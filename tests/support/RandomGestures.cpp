/*
 * Turns random rolls into lists of driver lines, one list for each gesture. next() chooses between
 * a scene's own gesture from modeGestures() and anyScene(), while pop(), colour(), line() and
 * jewel() build gestures for one mode. Those four and anyScene() roll 0 to 99 and test rising
 * limits, so a branch's share is its limit less the one before, and whatever passes the last limit
 * becomes a long wait. The rolls share one generator, so adding or moving a draw changes what
 * later calls give for the same seed.
 */
#include "support/RandomGestures.h"

#include "support/JewelBot.h"
#include "support/ModeTesting.h"

namespace testsupport {

using nlohmann::json;

// Both ends are included, and low must not exceed high.
int RandomGestures::between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random_);
}

std::string RandomGestures::point(int left, int bottom, int right, int top) {
    return std::to_string(between(left, right)) + " " + std::to_string(between(bottom, top));
}

std::string RandomGestures::frames(int low, int high) {
    return "frames " + std::to_string(between(low, high));
}

std::vector<std::string> RandomGestures::next(const std::string& layer, const json& state,
                                              bool ownOnly) {
    // With ownOnly the coin is not tossed, so no draw is used up. A layer that no entry names
    // falls through to anyScene(), even with ownOnly.
    if (ownOnly || between(0, 1) == 0) {
        // The scene's own, from its mode's folder (ModeTesting.h).
        for (const ModeGesturePart& own : modeGestures()) {
            if (layer == own.scene) {
                return own.next(*this, state);
            }
        }
    }
    return anyScene(layer);
}

std::vector<std::string> RandomGestures::anyScene(const std::string& layer) {
    const int roll = between(0, 99);
    if (roll < 30) {
        return {"tap " + point(0, 0, 767, 1279), frames(1, 20)};
    }
    if (roll < 75) {
        // From the block tray in ScenePlay, from anywhere on the board
        // elsewhere: a drag, or a swipe.
        const int slot = between(0, 2);
        // The three slots give x 204, 384 and 564, at a fixed height.
        const std::string from = layer == "ScenePlay" ? std::to_string(204 + 180 * slot) + " 220"
                                                      : point(40, 120, 728, 1100);
        const std::string to = point(40, 120, 728, 1100);
        return {"down " + from, "frames 2",   "move " + point(40, 120, 728, 1100),
                "frames 1",     "move " + to, "up " + to,
                frames(1, 40)};
    }
    if (roll < 85) {
        return {"key", frames(1, 30)};
    }
    if (roll < 90) {
        return {"down " + point(40, 120, 728, 760), "background", "frames 5", "foreground",
                "frames 2"};
    }
    if (roll < 95) {
        // A few of the keys the modes and panels hear.
        static const char* const kKeys[] = {"Up",    "Down", "Left",   "Right", "Return",
                                            "Space", "Tab",  "Delete", "1",     "2",
                                            "3",     "U",    "Ctrl+Z"};
        std::vector<std::string> lines;
        for (int i = between(1, 6); i > 0; --i) {
            // The upper bound is the size less one because between() can return its high end: 13
            // keys give indexes 0 to 12.
            lines.push_back(std::string("press ") + kKeys[between(0, std::size(kKeys) - 1)]);
        }
        lines.push_back(frames(1, 20));
        return lines;
    }
    return {frames(30, 300)};
}

std::vector<std::string> RandomGestures::pop(bool& undo) {
    const int roll = between(0, 99);
    // Drawn before the branches, so it uses up a roll even where the gesture sets its own frames.
    const std::string wait = "frames " + std::to_string(between(1, 40));
    // Cleared first, so that it is true on return only when the undo branch was taken.
    undo = false;
    if (roll < 50) {
        return {"tap " + point(14, 163, 754, 903), wait};
    }
    if (roll < 60) {
        return {"tap " + point(0, 0, 767, 1279), wait};
    }
    if (roll < 72) {
        undo = true;
        return {"tap 690 1100", wait};
    }
    if (roll < 76) {
        return {"tap 690 1230", wait};
    }
    if (roll < 82) {
        return {"tap 518 1020", wait};
    }
    if (roll < 85) {
        return {"key", wait};
    }
    if (roll < 88) {
        return {
            "down " + point(14, 163, 754, 903), "background", "frames 5", "foreground", "frames 2",
            "up " + point(14, 163, 754, 903)};
    }
    return {"frames " + std::to_string(between(30, 400))};
}

std::vector<std::string> RandomGestures::colour() {
    const int roll = between(0, 99);
    if (roll < 55) {
        // The same id ends the down, move and up lines, which keeps them one finger's touch.
        const std::string id = " " + std::to_string(between(0, 2));
        const int x = between(100, 668);
        const int y = between(250, 950);
        // The end is relative to the start and may leave the screen: x 668 plus 200 gives 868,
        // beyond the 767 that full-screen taps stop at.
        const std::string to =
            std::to_string(x + between(-200, 200)) + " " + std::to_string(y + between(-200, 200));
        return {"down " + std::to_string(x) + " " + std::to_string(y) + id,
                frames(0, 3),
                "move " + point(0, 0, 767, 1279) + id,
                "move " + to + id,
                "up " + to + id,
                frames(1, 60)};
    }
    if (roll < 75) {
        return {"tap " + point(0, 0, 767, 1279), frames(1, 30)};
    }
    if (roll < 80) {
        return {"tap 690 1230", frames(1, 40)};
    }
    if (roll < 85) {
        return {"key", frames(1, 10)};
    }
    if (roll < 88) {
        return {"down " + point(100, 250, 668, 950), "background", "frames 3", "foreground",
                "move " + point(0, 0, 767, 1279),    frames(1, 5)};
    }
    return {frames(30, 200)};
}

std::vector<std::string> RandomGestures::line(const json& state) {
    const int roll = between(0, 99);
    const std::string wait = "frames " + std::to_string(between(1, 20));
    if (roll < 82) {
        // A cell centre, half of the time one holding a full ball while
        // none is selected and a free one while one is, so selections
        // and moves are frequent.
        const bool wantFull = state["status"] != "Chosen";
        int column = between(0, 7);
        int row = between(0, 7);
        // The roll that chose this branch also decides the steering: 0 to 40 searches for a wanted
        // cell, 41 to 81 keeps the first one drawn. The limit of 64 tries ends the search on a
        // board with no such cell, and the last cell drawn is then tapped anyway.
        for (int tries = 0; roll < 41 && tries < 64; ++tries) {
            if ((state["board"][column][row]["statusItem"] == 2) == wantFull) {
                break;
            }
            column = between(0, 7);
            row = between(0, 7);
        }
        // Cells are 80 apart, so column 7, row 0 is tapped at 664, 220.
        return {"tap " + std::to_string(104 + 80 * column) + " " + std::to_string(220 + 80 * row),
                wait};
    }
    if (roll < 87) {
        return {"tap " + std::to_string(between(0, 767)) + " " + std::to_string(between(0, 1279)),
                wait};
    }
    if (roll < 90) {
        return {"key", wait};
    }
    if (roll < 92) {
        return {"down 300 400", "background", "frames 5", "foreground", "up 300 400", "frames 2"};
    }
    return {"frames " + std::to_string(between(30, 200))};
}

std::vector<std::string> RandomGestures::jewel(const json& state) {
    const int roll = between(0, 99);
    // This local hides the frames() method, so the other waits in this function are spelled out by
    // hand.
    const std::string frames = "frames " + std::to_string(between(0, 30));
    // When the bot cannot steer, a roll below 20 drops into the next branch, which raises the
    // plain tap's share from 5 to 25 in 100.
    if (roll < 20 && JewelBot::canSteer(state)) {
        // A move that a player would make, so that matches and cascades
        // come often.
        JewelBot bot(state);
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
        // A sideways drag in two steps: from x 400 with dx -200 it passes 300 and ends at 200. The
        // second step strays up to 20 in height, and the finger lifts at the starting height.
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
        // The start is at height 400 or more and the move ends at 400 or less, so this drag never
        // goes upward.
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
        // The gap may be 0 frames, so the second tap can follow the first with no frame between
        // them.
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

} // namespace testsupport
