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
        framesSinceMove_ = 6;
        return {"tap " + LineBot::touchAt(move->from), "tap " + LineBot::touchAt(move->to),
                "frames 6"};
    }
    int waitFrames() const override { return 1; }
    // A move, its runs and the new balls are over within 4 s.
    std::string moveBroke(const json& s) override {
        if (framesSinceMove_ < 0 || s["status"] == "Choose" || !s["layerGameOver"].is_null()) {
            framesSinceMove_ = -1;
            return {};
        }
        framesSinceMove_ += waitFrames();
        return framesSinceMove_ > 240 ? "the scene is not back to Choose 4 s after a move" : "";
    }

private:
    // Frames since the last move while the scene is busy with it; -1 once
    // it waits again.
    int framesSinceMove_ = -1;
};

} // namespace

} // namespace testsupport

void testparts::line(testsupport::ModeTesting& parts) {
    parts.add({"Line",
               [] { return std::make_unique<testsupport::LineGameBot>(); },
               {{"line", boards::line, "frames 30\n"}}});
}
