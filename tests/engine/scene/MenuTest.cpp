// Image buttons: which touches a menu claims, the pressed image, activation,
// and call-backs that replace the scene or remove their own menu.
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/EngineFixture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace engine;
using ::testing::ElementsAre;

// Drives a menu with simulated touches and checks who gets each touch, which image is drawn and
// how often the button's call-back runs. The fixture counts call-backs in activations and touches
// that reach the scene's own handler in sceneTouches, so the two together tell where a touch went.
// Two parameterised suites run tables of touch paths and of node states. The remaining tests
// change the tree around a touch: they swap the scene, or remove, detach, restack or flatten
// nodes. The texture ids here tell the images apart in the draw batches.
constexpr TextureId normalImage = 1;
constexpr TextureId pressedImage = 2;
// The button is 100 x 50 around (200, 300): x 150..250, y 275..325.
const Vec2 onButton(200, 300);
// At the button's height but 150 to the right of its edge at 250.
const Vec2 offButton(400, 300);

// The two sprites are the same size and differ in texture id, so the id in a draw batch shows
// which one is on screen.
std::unique_ptr<MenuItemSprite> makeButton(std::function<void()> callback) {
    return MenuItemSprite::create(
        Sprite::createWithTexture(testsupport::blankTexture(100, 50, normalImage)),
        Sprite::createWithTexture(testsupport::blankTexture(100, 50, pressedImage)),
        std::move(callback));
}

// A layer that notes when it is destroyed.
class MarkedLayer : public Layer {
public:
    // Keeps a reference, so the flag must outlive the layer.
    explicit MarkedLayer(bool& destroyed) : destroyed_(destroyed) {}
    ~MarkedLayer() override { destroyed_ = true; }

private:
    bool& destroyed_;
};

// The scene: its own touch handler (claims every touch) at the bottom, and a
// panel above it holding a menu with one button.
class MenuTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto listener = std::make_unique<EventListenerTouchOneByOne>();
        // Returning true claims the touch. The count goes up just for touches the menu above let
        // through.
        listener->onTouchBegan = [this](Touch*) {
            ++sceneTouches;
            return true;
        };
        director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
            std::move(listener), scene());
        // Z order 1 puts the panel above children of the scene at 0, which the overlap test relies
        // on.
        panel = scene()->addChild(Node::create(), 1);
        menu = panel->addChild(Menu::create());
        button = menu->addChild(makeButton([this] { ++activations; }));
        button->setPosition(onButton);
    }

    // Draws a new frame on each call and lists the texture of each batch in drawing order.
    std::vector<TextureId> drawnImages() {
        std::vector<TextureId> ids;
        for (const DrawBatch& b : draw().batches()) {
            ids.push_back(b.texture);
        }
        return ids;
    }

    // These three borrow nodes that the scene tree owns; once a test removes a node, its pointer
    // may dangle.
    Node* panel = nullptr;
    Menu* menu = nullptr;
    MenuItemSprite* button = nullptr;
    int activations = 0;
    int sceneTouches = 0;
    // Members, as a layer may outlive the test body until TearDown.
    bool oldLayerDestroyed = false;
    bool newLayerDestroyed = false;
};

TEST_F(MenuTest, PressShowsThePressedImageAndReleaseOnTheButtonActivatesOnce) {
    EXPECT_THAT(drawnImages(), ElementsAre(normalImage));
    touchDown(onButton);
    EXPECT_TRUE(button->isSelected());
    EXPECT_THAT(drawnImages(), ElementsAre(pressedImage));
    EXPECT_EQ(sceneTouches, 0) << "the menu swallows the touch it claims";

    // (220, 310) is still inside x 150..250 and y 275..325, so the button stays pressed.
    touchMove(onButton + Vec2(20, 10));
    EXPECT_TRUE(button->isSelected());
    touchUp(onButton + Vec2(20, 10));
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(button->isSelected());
    EXPECT_THAT(drawnImages(), ElementsAre(normalImage));
}

TEST_F(MenuTest, MovingOffUnselectsAndMovingBackSelectsAgain) {
    touchDown(onButton);
    touchMove(offButton);
    EXPECT_FALSE(button->isSelected());
    EXPECT_THAT(drawnImages(), ElementsAre(normalImage));
    touchMove(onButton);
    EXPECT_TRUE(button->isSelected());
    EXPECT_THAT(drawnImages(), ElementsAre(pressedImage));
    touchMove(offButton);
    touchUp(offButton);
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(sceneTouches, 0) << "a claimed touch stays the menu's after it leaves the button";
}

struct PathCase {
    // Also serves as the test's name suffix, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Needs at least two points, because the first is always the press and the last the release.
    std::vector<Vec2> path; // down, moves..., up
    int activations;
    int sceneTouches;
};

// GoogleTest finds this overload by the argument's type and prints the name in place of the
// struct's raw bytes.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuPathTest : public MenuTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(MenuPathTest, ActivatesOnlyWhenTheTouchBeginsAndEndsOnTheButton) {
    const PathCase& c = GetParam();
    touchDown(c.path.front());
    // Sends just the points between the first and the last; a path of two has none. Writing i + 1
    // < size() avoids size() - 1, which would wrap round for an empty vector.
    for (size_t i = 1; i + 1 < c.path.size(); ++i) {
        touchMove(c.path[i]);
    }
    touchUp(c.path.back());
    EXPECT_EQ(activations, c.activations);
    EXPECT_EQ(sceneTouches, c.sceneTouches);
    EXPECT_FALSE(button->isSelected());
}

// The corner (150, 275) counts as on the button and x = 149 does not. EndsOffWithoutMoving
// releases elsewhere while the button is still selected, so the place of release matters as well.
// In BeginsOff the scene's handler has claimed the touch, and moving onto the button later does
// not hand it to the menu.
INSTANTIATE_TEST_SUITE_P(
    Paths, MenuPathTest,
    ::testing::Values(PathCase{"TapOnCentre", {onButton, onButton}, 1, 0},
                      PathCase{"TapOnCorner", {{150, 275}, {150, 275}}, 1, 0},
                      PathCase{"TapJustOutside", {{149, 300}, {149, 300}}, 0, 1},
                      PathCase{"TapOff", {offButton, offButton}, 0, 1},
                      PathCase{"OffAndBack", {onButton, offButton, onButton, onButton}, 1, 0},
                      PathCase{"EndsOffWithoutMoving", {onButton, offButton}, 0, 0},
                      PathCase{"EndsOffAfterMoving", {onButton, offButton, offButton}, 0, 0},
                      PathCase{"BeginsOff", {offButton, onButton, onButton}, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct StateCase {
    const char* name;
    // Runs once before the tap and alters one of the fixture's nodes.
    std::function<void(Node* panel, Menu* menu, MenuItem* button)> change;
    bool reacts;
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class MenuStateTest : public MenuTest, public ::testing::WithParamInterface<StateCase> {};

// A button that does not react leaves the touch to the scene's handler.
TEST_P(MenuStateTest, OnlyAVisibleEnabledButtonReacts) {
    GetParam().change(panel, menu, button);
    tap(onButton);
    // Exactly one side gets the tap, so the two counts add up to 1.
    int expected = GetParam().reacts ? 1 : 0;
    EXPECT_EQ(activations, expected);
    EXPECT_EQ(sceneTouches, 1 - expected);
}

// Being transparent does not stop a button from reacting; being hidden or disabled does, whether
// it is set on the button or the menu, and hiding the panel works through to the button.
INSTANTIATE_TEST_SUITE_P(
    States, MenuStateTest,
    ::testing::Values(
        StateCase{"Untouched", [](Node*, Menu*, MenuItem*) {}, true},
        StateCase{"ButtonTransparent", [](Node*, Menu*, MenuItem* b) { b->setOpacity(0); }, true},
        StateCase{"MenuTransparent", [](Node*, Menu* m, MenuItem*) { m->setOpacity(0); }, true},
        StateCase{"ButtonHidden", [](Node*, Menu*, MenuItem* b) { b->setVisible(false); }, false},
        StateCase{"ButtonDisabled", [](Node*, Menu*, MenuItem* b) { b->setEnabled(false); }, false},
        StateCase{"MenuHidden", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }, false},
        StateCase{"MenuDisabled", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }, false},
        StateCase{"PanelHidden", [](Node* p, Menu*, MenuItem*) { p->setVisible(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, TheTopMostOfTwoOverlappingButtonsWins) {
    int lowerActivations = 0;
    // Starts below the panel, 0 against 1, though it was added later.
    Menu* lower = scene()->addChild(Menu::create(), 0);
    lower->addChild(makeButton([&] { ++lowerActivations; }))->setPosition(onButton);
    tap(onButton);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(lowerActivations, 0);

    // Now the panel is under the lower menu, -1 against 0, and the next tap has to follow the new
    // order. The count of 1 for activations is left from the first tap.
    panel->setLocalZOrder(-1);
    tap(onButton);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(lowerActivations, 1);
}

TEST_F(MenuTest, AButtonThatReplacesTheSceneDestroysTheOldSceneAtTheFrameBoundary) {
    Scene* oldScene = scene();
    oldScene->addChild(std::make_unique<MarkedLayer>(oldLayerDestroyed));
    // Replaces the fixture's call-back, so the counter has to be raised here too.
    button->setCallback([&] {
        auto next = Scene::create();
        next->addChild(std::make_unique<MarkedLayer>(newLayerDestroyed));
        director()->replaceScene(std::move(next));
        // The button and its menu are still alive for the rest of the touch.
        button->setVisible(false);
        ++activations;
    });

    tap(onButton);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(scene(), oldScene) << "the swap waits for the frame boundary";
    EXPECT_FALSE(oldLayerDestroyed);

    // Runs the frame boundary, where the waiting scene comes in and the old one is destroyed with
    // its layer.
    step();
    EXPECT_NE(scene(), oldScene);
    EXPECT_TRUE(oldLayerDestroyed);
    EXPECT_FALSE(newLayerDestroyed);
    // The old menu's listener is gone with it: a tap now reaches nothing.
    tap(onButton);
    step();
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AButtonThatRemovesItsOwnMenu) {
    // The counter is raised after the removal on purpose: the call-back must be able to run to its
    // end when its own menu has just left the tree.
    button->setCallback([&] {
        menu->removeFromParent();
        ++activations;
    });
    tap(onButton);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    step();
    tap(onButton);
    EXPECT_EQ(activations, 1);
    // The first tap went to the menu and the second to the scene, hence 1 and not 2.
    EXPECT_EQ(sceneTouches, 1) << "with the menu gone, the scene's handler gets the touch";
}

TEST_F(MenuTest, AButtonRemovedWhileHeldDoesNotActivate) {
    touchDown(onButton);
    button->removeFromParent();
    step(); // the button is released
    // The held button is gone by now, so the menu must get through the rest of this touch without
    // using it.
    touchMove(onButton);
    touchUp(onButton);
    EXPECT_EQ(activations, 0);
    // The menu takes touches again afterwards.
    auto* other = menu->addChild(makeButton([this] { activations += 10; }));
    other->setPosition(onButton);
    tap(onButton);
    EXPECT_EQ(activations, 10);
}

TEST_F(MenuTest, ASecondFingerPassesThroughWhileTheFirstIsFollowed) {
    touchDown(onButton, 0);
    touchMove(offButton, 0);
    // The menu still follows finger 0, so it turns finger 1 down even on the button, and the
    // scene's handler counts it.
    touchDown(onButton, 1);
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(sceneTouches, 1);
    // Lifted over the button but with no move back onto it, so the button is still unselected.
    // Activation takes both a selected button and a release on it.
    touchUp(onButton, 0);
    touchUp(onButton, 1);
    EXPECT_EQ(activations, 0) << "the first finger left the button, the second never had it";
    tap(onButton);
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AMenuTakenOffStageWhileHeldLetsGoOfTheTouch) {
    touchDown(onButton);
    // Hands ownership to away, which keeps the menu and its button alive, so the raw pointers can
    // still be used.
    std::unique_ptr<Node> away = panel->detachChild(menu);
    EXPECT_FALSE(button->isSelected());
    touchUp(onButton); // not heard: the menu is off stage
    // detachChild gives back a plain Node pointer. Releasing it and casting it to its real type
    // passes the one ownership on to the panel, with no moment when two owners hold it.
    menu = panel->addChild(std::unique_ptr<Menu>(static_cast<Menu*>(away.release())));
    tap(onButton);
    EXPECT_EQ(activations, 1) << "the menu takes touches again once back";
}

TEST_F(MenuTest, AButtonScaledToNothingTakesNoTouch) {
    // A scale of zero squeezes the button to a point, and such a transform has no inverse to take
    // a touch back into the button's space.
    panel->setScale(0.0f);
    // Where the button's own rectangle would lie if a flat transform were
    // taken as no transform at all.
    tap({50, 25});
    tap(onButton);
    EXPECT_EQ(activations, 0);
    // The button reacts again, so the zero scale left nothing behind in the menu.
    panel->setScale(1.0f);
    tap(onButton);
    EXPECT_EQ(activations, 1);
}

TEST_F(MenuTest, AButtonWithoutAPressedImageKeepsShowingItsNormalImage) {
    // The null second sprite means there is no pressed image. Texture id 7 differs from both ids
    // of the fixture's button, which is drawn as well.
    auto* plain = menu->addChild(
        MenuItemSprite::create(Sprite::createWithTexture(testsupport::blankTexture(40, 40, 7)),
                               nullptr, [this] { ++activations; }));
    // Covers 480..520 both ways, clear of the fixture's button.
    plain->setPosition(500, 500);
    EXPECT_EQ(plain->getContentSize(), Size(40, 40));
    touchDown({500, 500});
    EXPECT_TRUE(plain->isSelected());
    // The fixture's button was added first and is drawn first; id 7 stays on screen although the
    // item is selected.
    EXPECT_THAT(drawnImages(), ElementsAre(normalImage, TextureId(7)));
    touchUp({500, 500});
    EXPECT_EQ(activations, 1);
}

} // namespace
