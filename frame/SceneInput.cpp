/*
 * Turns a scene's handlers into two listeners, one for keys and one for touches, both registered
 * on the scene's node so that their turn follows the scene graph.
 */
#include "frame/SceneInput.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

#include <memory>

void SceneInput::listen(engine::Node* scene, Handlers handlers) {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyReleased = std::move(handlers.keyReleased);
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(keys), scene);

    auto touches = std::make_unique<engine::EventListenerTouchOneByOne>();
    // Swallowing depends on touchBegan's answer: true keeps the touch from listeners further back,
    // false lets it pass.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = std::move(handlers.touchBegan);
    touches->onTouchMoved = std::move(handlers.touchMoved);
    touches->onTouchEnded = std::move(handlers.touchEnded);
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(touches), scene);
}
