/*
 * Builds a layer of the window's size, positioned by its corner; create() returns null when init()
 * fails.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Director.h"

namespace engine {

std::unique_ptr<Layer> Layer::create() {
    auto layer = std::make_unique<Layer>();
    return layer->init() ? std::move(layer) : nullptr;
}

Layer::Layer() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getWinSize());
}

} // namespace engine
