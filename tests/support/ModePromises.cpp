#include "support/ModePromises.h"

namespace testsupport {

std::string brokenModePromise(const std::string& layer, const nlohmann::json& state,
                              int lastScore) {
    if (!state.contains("mismatch")) {
        return "no \"mismatch\" in the dump: every mode scene checks its cells";
    }
    if (!state["mismatch"].get<std::string>().empty()) {
        return "the cells do not show the board: " + state["mismatch"].get<std::string>();
    }
    if (layer != "ScenePop" && state["score"].get<int>() < lastScore) {
        return "the score fell";
    }
    if (state["scoreShow"].get<int>() > state["score"].get<int>()) {
        return "the shown score passed the score";
    }
    return {};
}

} // namespace testsupport
