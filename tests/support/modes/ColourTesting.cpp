// The colour mode's bot and picture check.
#include "support/ColourBot.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"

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
        std::vector<std::string> lines = ColourBot::swipeLines(direction);
        lines.push_back("frames 40");
        return lines;
    }
    int waitFrames() const override { return 2; }
};

} // namespace

} // namespace testsupport

void testparts::colour(testsupport::ModeTesting& parts) {
    parts.add({"Colour",
               [] { return std::make_unique<testsupport::ColourGameBot>(); },
               {{"colour", boards::colour, "frames 120\n"}}});
}
