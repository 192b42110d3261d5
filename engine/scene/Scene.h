// The root of the running tree: the size of the design frame, its
// bottom-left corner at the origin. A game scene holds one main layer.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
    // A scene holding one new layer of class L as its main layer; the layer
    // is left out when its init() fails, as a scene then shows nothing.
    template <class L> static std::unique_ptr<Scene> createWithLayer() {
        auto scene = create();
        if (auto layer = createLayer<L>()) {
            scene->addChild(std::move(layer));
        }
        return scene;
    }
    // A new L after its init(), or null when init() fails.
    template <class L> static std::unique_ptr<L> createLayer() {
        auto layer = std::make_unique<L>();
        if (!layer->init()) {
            return nullptr;
        }
        return layer;
    }
    Scene();

    // The class of the first child that is a Layer ("" if none): the scene's
    // main layer, as the driver reports it.
    std::string getMainLayerClassName() const;
    Node* getMainLayer() const;
};

} // namespace engine
