/*
 * Shows the scores on a card over the running scene until a touch or a key closes it. open builds
 * the panel, adds it to the scene and then registers its listeners; if one is already up, it
 * returns that one. The texts are laid out once, from the rows given at opening, and do not follow
 * later changes. While it is up the panel holds the keyboard focus, and both ways out, close and
 * onExit, give it back so that the dispatcher is not left pointing at a node that has gone.
 */
#include "app/ScoresPanel.h"

#include "app/DesignFrame.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <initializer_list>
#include <memory>

namespace {

constexpr const char* kFont = "fonts/fonts_game.ttf";
constexpr const char* kHint = "Touch, Escape or S to close";

constexpr engine::Color4B kVeil{0, 0, 0, 150};
constexpr engine::Color4B kCard{22, 26, 48, 230};
constexpr float kCardMargin = 24.0f;
constexpr float kCardBottom = 60.0f;
constexpr float kCardTop = 1220.0f;
constexpr float kTextLeft = 60.0f;
constexpr float kTextRight = 708.0f;
constexpr float kLineGap = 12.0f;

constexpr float kTitleY = 1155.0f;
constexpr float kFirstRowY = 1055.0f;
// Even a row at this lowest place has its last scores at 235 - 76 = 159, above the hint at 110.
constexpr float kLastRowY = 235.0f;
// Seven rows fit at the full step: six steps of 134 take 804 of the 820 between the first and the
// last row.
constexpr float kRowStep = 134.0f;
// Both drops are measured from the row's y, where the name and the best stand. At the full step,
// 134 - 76 = 58 remain between the last scores and the next name.
constexpr float kGamesDrop = 42.0f;
constexpr float kLastDrop = 76.0f;
constexpr float kHintY = 110.0f;

struct TextStyle {
    float size;
    engine::Color3B colour;
};
constexpr TextStyle kTitle{60.0f, {255, 220, 60}};
constexpr TextStyle kName{42.0f, {255, 255, 255}};
constexpr TextStyle kBest{34.0f, {255, 220, 60}};
constexpr TextStyle kDetail{27.0f, {205, 210, 225}};

// `anchorX` 0 puts the text's left end at x, 1 its right end, 0.5 its middle.
engine::Label* addText(engine::Node* parent, const std::string& text, const TextStyle& style,
                       float x, float y, float anchorX) {
    auto label = engine::Label::createWithTTF(text, kFont, style.size);
    label->setAnchorPoint({anchorX, 0.5f});
    label->setPosition(x, y);
    label->setColor(style.colour);
    return parent->addChild(std::move(label));
}

// Shrinks the texts of a line alike until they fit side by side.
void fitLine(std::initializer_list<engine::Label*> labels) {
    // There is one gap fewer than there are labels: a single label has the full 708 - 60 = 648,
    // and two share 648 - 12 = 636.
    const float room = kTextRight - kTextLeft - kLineGap * static_cast<float>(labels.size() - 1);
    float need = 0.0f;
    for (const engine::Label* label : labels) {
        need += label->getContentSize().width;
    }
    // Two labels 400 wide need 800, so each is scaled by 636 / 800 = 0.795. The name is anchored
    // at its left end and the best at its right, so both shrink away from the middle and the gap
    // opens between them.
    if (need > room) {
        for (engine::Label* label : labels) {
            label->setScale(room / need);
        }
    }
}

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

} // namespace

ScoresPanel* ScoresPanel::current() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    // Only direct children are searched, since that is where open puts the panel. One that has
    // begun to close no longer counts as shown.
    for (const auto& child : scene->getChildren()) {
        if (auto* panel = dynamic_cast<ScoresPanel*>(child.get()); panel && !panel->closed_) {
            return panel;
        }
    }
    return nullptr;
}

ScoresPanel* ScoresPanel::open(const std::vector<LeaderboardDialog::Row>& rows) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    if (ScoresPanel* shown = current()) {
        // The rows passed in are ignored here; the panel on screen keeps the texts it was built
        // with.
        return shown;
    }
    auto panel = std::make_unique<ScoresPanel>();
    panel->build(rows);
    // The scene owns the panel from here on and the unique_ptr is empty, so only the returned raw
    // pointer can be used, and only while the panel stays in the scene.
    ScoresPanel* raw = scene->addChild(std::move(panel), kZ);
    raw->listen();
    return raw;
}

// Places the rows from the top down, with a step that shrinks when they would not fit. Up to seven
// rows use 134; eight use 820 / 7, about 117, so the last one still lands at 235. With fewer than
// two rows the division is skipped, as a single row would make it a division by zero.
void ScoresPanel::build(const std::vector<LeaderboardDialog::Row>& rows) {
    auto veil = engine::LayerColor::create(kVeil, designframe::kWidth, designframe::kHeight);
    veil->setPosition(0.0f, 0.0f);
    addChild(std::move(veil));
    // The card measures 768 - 2 * 24 = 720 by 1220 - 60 = 1160.
    auto card = engine::LayerColor::create(kCard, designframe::kWidth - 2 * kCardMargin,
                                           kCardTop - kCardBottom);
    card->setPosition(kCardMargin, kCardBottom);
    addChild(std::move(card));

    addText(this, LeaderboardDialog::title, kTitle, designframe::kWidth / 2, kTitleY, 0.5f);
    // Modes beyond the seven (an older file's) squeeze the rows together.
    const float step =
        rows.size() < 2
            ? kRowStep
            : std::min(kRowStep, (kFirstRowY - kLastRowY) / static_cast<float>(rows.size() - 1));
    float y = kFirstRowY;
    for (const LeaderboardDialog::Row& row : rows) {
        // One statement each, so the labels go in in reading order.
        engine::Label* name = addText(this, row.name, kName, kTextLeft, y, 0.0f);
        fitLine({name, addText(this, row.best, kBest, kTextRight, y, 1.0f)});
        addText(this, row.games, kDetail, kTextLeft, y - kGamesDrop, 0.0f);
        // The last scores have a line to themselves, so a long list shrinks without affecting the
        // other texts of its row.
        fitLine({addText(this, row.last, kDetail, kTextLeft, y - kLastDrop, 0.0f)});
        y -= step;
    }
    addText(this, kHint, kDetail, designframe::kWidth / 2, kHintY, 0.5f);
}

void ScoresPanel::listen() {
    auto touches = std::make_unique<engine::EventListenerTouchOneByOne>();
    // Together with the true returned below, this keeps a touch from reaching the scene
    // underneath, so the touch that closes the panel does not also press something there.
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch*) {
        close();
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(touches), this);

    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyReleased = [this](engine::KeyCode key) {
        if (key == engine::KeyCode::Back) {
            close();
        }
    };
    keys->onKeyPressed = [this](const engine::KeyPress& press) {
        if (press.is(kKey)) {
            close();
        }
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(keys), this);
    dispatcher()->setKeyboardFocus(this);
}

// Three handlers can lead here, so a repeated call has to do nothing.
void ScoresPanel::close() {
    if (closed_) {
        return;
    }
    // Set before the panel is removed, so that current passes over it from this point and open can
    // put up a new one.
    closed_ = true;
    // Focus is cleared only while it is still the panel's own; a node that has taken it since
    // keeps it.
    if (dispatcher()->getKeyboardFocus() == this) {
        dispatcher()->setKeyboardFocus(nullptr);
    }
    // Released once the event that closes it has been delivered.
    removeFromParent();
}

// Covers a panel that leaves along with its scene, without close having run. After close the focus
// is no longer the panel's and the test simply fails.
void ScoresPanel::onExit() {
    if (dispatcher()->getKeyboardFocus() == this) {
        dispatcher()->setKeyboardFocus(nullptr);
    }
    Node::onExit();
}
