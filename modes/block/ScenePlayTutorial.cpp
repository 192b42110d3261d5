// The demonstration of the first block game after installation.
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"

using namespace blocklayout;

// Shows how to play by moving a finger image from the middle tray piece to its goal on the board,
// over a dimming layer. initTutorial does nothing unless isTutorial is set, and it needs the tray
// dealt and layerDim created. Its nodes hang on layerDim, so removeTutorial, called after the
// first placement, can drop them together.
void ScenePlay::setIsExample(bool value) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey("SP_tutorial", value);
    store->flush();
}

void ScenePlay::initTutorial() {
    if (!isTutorial) {
        return;
    }
    // Stored at the start, so leaving the game halfway through still records the demonstration as
    // shown.
    setIsExample(false);
    layerDim->setVisible(true);

    ObjectMoves* middle = arrItemTouch[1];
    Vec2 from = middle->getPosition();
    itemTutorial = ObjectMoves::create(layerDim);
    itemTutorial->setType(middle->getIndexShape(), middle->getIndexColor(), false);
    itemTutorial->setPosition(from);
    itemTutorial->setScale(ObjectMoves::scaleTray);

    Vec2 goal = ObjectItems::convertToPointGame(kTutorialGoalCell);
    itemTutorialGoal = ObjectMoves::create(layerDim);
    itemTutorialGoal->setType(middle->getIndexShape(), middle->getIndexColor(), false);
    itemTutorialGoal->setScale(1.0f);
    itemTutorialGoal->setPosition(goal);
    // Used here only for its effect on the goal piece; no game ends.
    itemTutorialGoal->actionGameover();

    auto finger = engine::Sprite::create("img/finger.png");
    finger->setAnchorPoint({0.0f, 0.0f});
    finger->setPosition(from);
    spriteFinger = layerDim->addChild(std::move(finger), kZEffect);
    // One round takes 1.8 seconds. Both moves have fixed end points, so the finger does not drift
    // over the rounds.
    spriteFinger->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(1.3f, goal), engine::DelayTime::create(0.2f),
        engine::MoveTo::create(0.3f, from))));
}

void ScenePlay::removeTutorial() {
    layerDim->removeAllChildren();
    // Ended with a side piece, the veil would still be up: the whole game
    // dimmed, and the pause overlay, which does not open over the veil,
    // out of reach.
    layerDim->setVisible(false);
    // These point to children that the layer has just removed, so they must not be kept.
    itemTutorial = nullptr;
    itemTutorialGoal = nullptr;
    spriteFinger = nullptr;
    isTutorial = false;
}
