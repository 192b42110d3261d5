// The game as `tessellon --headless` runs it, inside a benchmark program:
// the headless platform, the store in a folder of its own (games as every
// one after the first: no tutorial), the journal on, and a driver that takes
// one command at a time. Made once and shared by every benchmark of the
// program: the application object lives for the process.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace backend {
class SdlPlatform;
}

namespace tessellon {

class HeadlessDriver;

class HeadlessGame {
public:
    static HeadlessGame& get();
    ~HeadlessGame();

    // One driver command; its answer and the journal are dropped, they are
    // not what is measured.
    void run(const std::string& line);
    // The class of the running scene's main layer ("SceneMenu" ...).
    std::string layer() const;
    // The state the driver's dump shows for the running scene.
    nlohmann::json state() const;
    uint64_t frames() const;

    // From a mode scene to the menu: home from the pause panel, or from the
    // game-over overlay. Nothing on the menu.
    void goHome();

private:
    HeadlessGame();

    std::string dataDir_ = "/tmp/tessellon-bench";
    std::unique_ptr<backend::SdlPlatform> platform_;
    std::ostringstream out_;
    std::ostringstream err_;
    std::unique_ptr<HeadlessDriver> driver_;
    int lineNumber_ = 0;
};

} // namespace tessellon
