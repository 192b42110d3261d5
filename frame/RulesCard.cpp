/*
 * Draws a rules card over a scene and keeps a stored flag for each card that was shown. show()
 * builds the card, adds it to the scene and then attaches its listeners; the first touch or key
 * event reaches dismiss(), which runs the caller's callback and removes the card. The flags are
 * separate from this: show() neither reads nor sets them.
 */
#include "frame/RulesCard.h"

#include "app/DesignFrame.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "frame/ModeRules.h"

#include <nlohmann/json.hpp>
#include <string>

namespace {

constexpr const char* kFont = "fonts/fonts_game.ttf";
constexpr uint8_t kVeilOpacity = 200;
constexpr engine::Vec2 kCardAt{384.0f, 660.0f};
constexpr engine::Vec2 kTitleAt{384.0f, 1080.0f};
constexpr engine::Vec2 kPictureAt{384.0f, 800.0f};
constexpr float kFirstLineY = 540.0f;
constexpr float kLineStep = 58.0f;
constexpr float kTitleSize = 64.0f;
constexpr float kLineSize = 34.0f;
constexpr float kHintSize = 26.0f;
constexpr engine::Vec2 kHintAt{384.0f, 250.0f};
constexpr engine::Vec2 kKeysAt{384.0f, 205.0f};
constexpr engine::Color3B kGold{255, 214, 80};
constexpr engine::Color3B kHintGrey{170, 178, 210};

bool tipsOn = false;

// The key goes through cardOf(), so modes outside the table share the first card's flag: mode 3
// gives "rules3", mode -1 gives "rules0".
std::string shownKey(int mode) {
    return "rules" + std::to_string(RulesCard::cardOf(mode));
}

} // namespace

void RulesCard::setTipsOn(bool on) {
    tipsOn = on;
}

bool RulesCard::isTipsOn() {
    return tipsOn;
}

int RulesCard::cardOf(int mode) {
    return mode >= 0 && mode < ModeRules::kModes ? mode : 0;
}

bool RulesCard::wasShown(int mode) {
    return engine::UserDefault::getInstance()->getBoolForKey(shownKey(mode), false);
}

void RulesCard::setShown(int mode) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setBoolForKey(shownKey(mode), true);
    // Writes the flag out now instead of leaving it to a later flush.
    store->flush();
}

RulesCard* RulesCard::show(engine::Node& scene, int mode, std::function<void()> gone) {
    auto card = std::make_unique<RulesCard>(mode);
    card->gone_ = std::move(gone);
    RulesCard* shown = scene.addChild(std::move(card), kZ);
    // Both listeners are registered against the card's place in the scene graph, so the card joins
    // the scene first.
    shown->listen();
    return shown;
}

RulesCard::RulesCard(int mode) : mode_(cardOf(mode)) {
    build();
}

void RulesCard::build() {
    // of() returns by value; binding the result to a const reference keeps it alive until build()
    // ends.
    const ModeRules& rules = ModeRules::of(mode_);
    auto veil = engine::LayerColor::create({0, 0, 0, kVeilOpacity}, designframe::kWidth,
                                           designframe::kHeight);
    veil->setPosition(0.0f, 0.0f);
    addChild(std::move(veil));

    auto card = engine::Sprite::create(kCardPicture);
    card->setPosition(kCardAt);
    addChild(std::move(card));

    auto addText = [this](const std::string& text, float size, engine::Vec2 at,
                          engine::Color3B colour) {
        auto label = engine::Label::createWithTTF(text, kFont, size);
        label->setPosition(at);
        label->setColor(colour);
        addChild(std::move(label));
    };
    addText(rules.title, kTitleSize, kTitleAt, kGold);

    auto picture = engine::Sprite::create(rules.picture);
    picture->setPosition(kPictureAt);
    addChild(std::move(picture));

    float y = kFirstLineY;
    // The four lines fall at y = 540, 482, 424 and 366, which leaves them clear of the hints at
    // 250 and 205.
    for (const char* line : rules.lines) {
        addText(line, kLineSize, {kCardAt.x, y}, {255, 255, 255});
        y -= kLineStep;
    }
    addText("Touch the screen or press a key to play", kHintSize, kHintAt, kHintGrey);
    addText("F1 shows these rules again, P pauses", kHintSize, kKeysAt, kHintGrey);
}

void RulesCard::listen() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Claims every touch, so the game beneath never sees the one that sent
    // the card away, nor its moves and end.
    auto touches = std::make_unique<engine::EventListenerTouchOneByOne>();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](engine::Touch*) {
        dismiss();
        return true;
    };
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(touches), this);
    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyPressed = [this](const engine::KeyPress&) { dismiss(); };
    keys->onKeyReleased = [this](engine::KeyCode) { dismiss(); };
    dispatcher->addEventListenerWithSceneGraphPriority(std::move(keys), this);
}

void RulesCard::dismiss() {
    if (dismissed_) {
        return;
    }
    // Set before the callback runs, so a further event, or a callback that leads back here, does
    // nothing and gone_ is called at most once.
    dismissed_ = true;
    if (gone_) {
        gone_();
    }
    // Must stay last: the scene owns the card, so removal can destroy it, and no member may be
    // touched afterwards. The callback therefore runs while the card is still in the scene.
    removeFromParent();
}

void RulesCard::describe(nlohmann::json& out) const {
    // This is the card's number after cardOf(), so a mode outside the table is reported as 0.
    out["mode"] = mode_;
}
