/*
 * Builds a text from the running scene and the generator's draw count, then hashes its bytes into
 * fixed-width hexadecimal.
 */
#include "main/StateDigest.h"

#include "engine/core/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "frame/GameFrame.h"
#include "frame/GameRandom.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

namespace tessellon {

namespace {

std::string digestText() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    engine::Node* layer = scene ? scene->getMainLayer() : nullptr;
    nlohmann::json rules = nlohmann::json::object();
    // The cast gives null for no layer or one that is no GameFrame, such as the menu; the rules
    // then stay {}.
    if (const auto* game = dynamic_cast<const GameFrame*>(layer)) {
        game->dumpRules(rules);
    }
    std::string text = layer ? layer->getClassName() : "null";
    text += "\ndraws " + std::to_string(GameRandom::drawCount()) + "\n";
    // Invalid UTF-8 is replaced, where the default handler would throw.
    text += rules.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return text;
}

} // namespace

std::string stateDigest() {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : digestText()) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    // Sixteen zero-padded digits and the terminator.
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

} // namespace tessellon
