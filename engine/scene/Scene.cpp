/*
 * Builds a scene at the director's window size and finds its main layer by type.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Director.h"
#include "engine/scene/Layer.h"

namespace engine {

std::unique_ptr<Scene> Scene::create() {
    return std::make_unique<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

Node* Scene::getMainLayer() const {
    for (const auto& c : getChildren()) {
        // Only direct children are tested, in list order, so other nodes ahead of the layer are
        // passed over.
        if (dynamic_cast<Layer*>(c.get())) {
            return c.get();
        }
    }
    return nullptr;
}

std::string Scene::getMainLayerClassName() const {
    Node* layer = getMainLayer();
    return layer ? layer->getClassName() : std::string();
}

} // namespace engine
