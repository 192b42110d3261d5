/*
 * Puts a strip with two lines of text into the running scene and lets an action sequence take it
 * away again. show() removes the notice current() finds, builds the strip and texts under a new
 * node, hands that node to the scene and then starts the sequence. No pointer is kept between
 * calls: the scene's direct children are the only record of a notice, and current() searches them
 * by type.
 */
#include "frame/LinkNotice.h"

#include "app/DesignFrame.h"
#include "app/ScoresPanel.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"

#include <memory>

namespace {

constexpr const char* kFont = "fonts/fonts_game.ttf";
// Above the game, below the scores panel when both are up.
constexpr int kZ = ScoresPanel::kZ - 1;
constexpr float kStripWidth = 720.0f;
constexpr float kStripHeight = 120.0f;
constexpr float kStripY = 250.0f;
constexpr float kTextSize = 36.0f;
constexpr float kUrlSize = 26.0f;
constexpr engine::Color4B kStrip{30, 30, 40, 235};

// Text wider than 700 units is scaled by 700 / width, so an address 1400 wide is drawn at half
// size; narrower text keeps its size.
void addText(engine::Node* parent, const std::string& text, float size, float y,
             engine::Color3B colour) {
    auto label = engine::Label::createWithTTF(text, kFont, size);
    label->setPosition(designframe::kWidth / 2, y);
    label->setColor(colour);
    const float width = label->getContentSize().width;
    if (width > kStripWidth - 20.0f) {
        label->setScale((kStripWidth - 20.0f) / width);
    }
    parent->addChild(std::move(label));
}

} // namespace

LinkNotice* LinkNotice::current() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    for (const auto& child : scene->getChildren()) {
        if (auto* notice = dynamic_cast<LinkNotice*>(child.get())) {
            return notice;
        }
    }
    return nullptr;
}

LinkNotice* LinkNotice::show(const std::string& url) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) {
        return nullptr;
    }
    if (LinkNotice* old = current()) {
        old->removeFromParent();
    }
    auto notice = std::make_unique<LinkNotice>();
    auto strip = engine::LayerColor::create(kStrip, kStripWidth, kStripHeight);
    // The strip is placed by its lower edge: 250 - 60 = 190, so it spans 190 to 310 and holds both
    // texts, at 270 and 222.
    strip->setPosition((designframe::kWidth - kStripWidth) / 2, kStripY - kStripHeight / 2);
    notice->addChild(std::move(strip));
    addText(notice.get(), kText, kTextSize, kStripY + 20.0f, {255, 255, 255});
    addText(notice.get(), url, kUrlSize, kStripY - 28.0f, {205, 210, 225});
    LinkNotice* raw = scene->addChild(std::move(notice), kZ);
    // RemoveSelf comes last, after 4 + 0.5 seconds, so the returned pointer must not be kept
    // beyond that.
    raw->runAction(engine::Sequence::create(engine::DelayTime::create(kShownSeconds),
                                            engine::FadeOut::create(kFadeSeconds),
                                            engine::RemoveSelf::create()));
    return raw;
}
