// The jewel mode's bot and picture check.
#include "support/GameBot.h"
#include "support/JewelBot.h"
#include "support/ModeTesting.h"

namespace testsupport {

namespace {

using nlohmann::json;

// Steers each piece once, when it has fallen far enough to be shifted.
class JewelGameBot : public GameBot {
public:
    std::string scene() const override { return "SceneJewelry"; }
    std::string name() const override { return "jewel"; }
    bool over(const json& s) const override { return s["status"] == "GameOver"; }
    bool ready(const json& s) override {
        // A piece that has just come in at the top is a new one.
        if (s["status"] == "Touch" && s["jewelMove"]["pointMove"][1] == 11) {
            steered_ = false;
        }
        return !steered_ && JewelBot::canSteer(s);
    }
    std::vector<std::string> next(const json& s) override {
        JewelBot bot(s);
        steered_ = true;
        return bot.commands(bot.choose());
    }
    int waitFrames() const override { return 10; }

private:
    bool steered_ = false;
};

} // namespace

} // namespace testsupport

void testparts::jewel(testsupport::ModeTesting& parts) {
    parts.add({"Jewel",
               [] { return std::make_unique<testsupport::JewelGameBot>(); },
               // The first piece dropped where it comes in.
               {{"jewel", boards::jewel, "down 384 700\nmove 384 600\nup 384 600\nframes 40\n"}}});
}
