// The pop mode's bot and picture check.
#include "support/DriverEvents.h"
#include "support/GameBot.h"
#include "support/ModeTesting.h"
#include "support/PopBot.h"

namespace testsupport {

namespace {

using nlohmann::json;

class PopGameBot : public GameBot {
public:
    std::string scene() const override { return "ScenePop"; }
    std::string name() const override { return "pop"; }
    bool over(const json& s) const override { return s["status"] == "Gameover"; }
    bool ready(const json& s) override {
        return s["status"] == "SelectItems" && !s["isWait"].get<bool>();
    }
    std::vector<std::string> next(const json& s) override {
        // The first group it finds: a short game, the level lost soon.
        auto cell = PopBot(s).choose(PopBot::Strategy::First);
        if (!cell) {
            return {};
        }
        return {"tap " + at(PopBot::tapAt(*cell)), "frames 10"};
    }
    int waitFrames() const override { return 10; }
};

} // namespace

} // namespace testsupport

void testparts::pop(testsupport::ModeTesting& parts) {
    parts.add({"Pop",
               [] { return std::make_unique<testsupport::PopGameBot>(); },
               {{"pop", boards::pop, "frames 400\n"}}});
}
