// The root of the running tree: the size of the design frame, its
// bottom-left corner at the origin. A game scene holds one main layer.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static std::unique_ptr<Scene> create();
    Scene();

    // The class of the first child that is a Layer ("" if none): the scene's
    // main layer, as the driver reports it.
    std::string getMainLayerClassName() const;
    Node* getMainLayer() const;
};

} // namespace engine
