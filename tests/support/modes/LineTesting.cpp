// The line mode's bot and picture check.
#include "support/GameBot.h"
#include "support/LineBot.h"
#include "support/ModeTesting.h"

namespace testsupport {

namespace {

using nlohmann::json;

class LineGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneLine"; }
    std::string name() const override { return "line"; }
    bool over(const json& s) const override { return !s["layerGameOver"].is_null(); }
    bool ready(const json& s) override { return s["status"] == "Choose"; }
    std::vector<std::string> next(const json& s) override {
        auto move = LineBot(s).choose();
        if (!move) {
            return {};
        }
        return {"tap " + LineBot::touchAt(move->from), "tap " + LineBot::touchAt(move->to),
                "frames 6"};
    }
    int waitFrames() const override { return 1; }
};

} // namespace

} // namespace testsupport

void testparts::line(testsupport::ModeTesting& parts) {
    parts.add({"Line",
               [] { return std::make_unique<testsupport::LineGameBot>(); },
               {{"line", boards::line, "frames 30\n"}}});
}
