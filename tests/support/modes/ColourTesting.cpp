// The colour mode's bot and picture check.
#include "support/ColourBot.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"

#include <utility>

namespace testsupport {

namespace {

using nlohmann::json;

class ColourGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneColor"; }
    std::string name() const override { return "colour"; }
    bool over(const json& s) const override { return s["status"] == "Gameover"; }
    bool ready(const json& s) override { return s["status"] == "UpdateTouch"; }
    std::vector<std::string> next(const json& s) override {
        int direction = ColourBot(s).choose(s["score"].get<int>() < 100);
        if (direction < 0) {
            return {};
        }
        expected_ = s["score"].get<int>() + 12 * ColourBot(s).centresAfter(direction);
        std::vector<std::string> lines = ColourBot::swipeLines(direction);
        lines.push_back("frames 40");
        return lines;
    }
    int waitFrames() const override { return 2; }
    // Once the turn has settled, the swipe scored 12 for each centre of a
    // match it made.
    std::string moveBroke(const json& s) override {
        if (expected_ < 0 || (s["status"] != "UpdateTouch" && s["status"] != "Gameover")) {
            return {};
        }
        const int expected = std::exchange(expected_, -1);
        return s["score"] == expected ? "" : "a swipe scored otherwise than 12 a centre";
    }

private:
    // The score the last swipe is to reach; -1 once seen.
    int expected_ = -1;
};

} // namespace

} // namespace testsupport

void testparts::colour(testsupport::ModeTesting& parts) {
    parts.add({"Colour",
               [] { return std::make_unique<testsupport::ColourGameBot>(); },
               {{"colour", boards::colour, "frames 120\n"}}});
}
