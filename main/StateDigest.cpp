/*
 * Hashes the main layer's class name and dumped state into a fixed-width string that can be
 * compared between runs. With no scene or layer the hashed text is "null", a line break and "{}".
 */
#include "main/StateDigest.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tessellon {

std::string stateDigest() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getMainLayer() : nullptr;
    nlohmann::json state = nlohmann::json::object();
    std::string text = layer ? layer->getClassName() : "null";
    if (layer) {
        layer->dumpState(state);
    }
    text += '\n';
    // Compact output; invalid UTF-8 is replaced, where the default handler would throw.
    text += state.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // Sixteen digits and the terminating null.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

} // namespace tessellon
