// A full-screen container: the size of the design frame, placed by its
// bottom-left corner. Game scenes derive their main layer from it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Layer : public Node {
public:
    static std::unique_ptr<Layer> create();
    Layer();
    // Subclasses build their nodes here; false means the layer is unusable.
    virtual bool init() { return true; }
    // The application came back from the background while this layer is the
    // running scene's main layer.
    virtual void onResume() {}
    // The application is going to the background or ending while this
    // layer is the running scene's main layer: what must outlive the
    // process is kept now (a phone may end a game in the background
    // without a word).
    virtual void onLeaving() {}
};

} // namespace engine
