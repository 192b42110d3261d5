/*
 * Starts the per-frame update whenever the node enters the stage.
 */
#include "engine/scene/AnimatedNode.h"

namespace engine {

void AnimatedNode::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

} // namespace engine
