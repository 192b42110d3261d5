/*
 * Builds a label and hands it two action sequences that run side by side: an optional fade, and
 * the grow, hold, rise and removal steps. Nothing has to be called afterwards.
 */
#include "frame/FloatingLabel.h"

#include "engine/action/ActionList.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"

namespace {

constexpr const char* kFont = "fonts/fonts_game.ttf";

// Grows to full size from whatever scale the label has when the action starts, so show sets
// startScale first.
std::unique_ptr<engine::ActionInterval> growAction(const FloatStyle& style) {
    auto grow = engine::ScaleTo::create(style.growTime, 1.0f);
    if (style.growEase == ScoreGrowEase::BackOut) {
        return engine::EaseBackOut::create(std::move(grow));
    }
    return engine::EaseBounceOut::create(std::move(grow));
}

} // namespace

engine::Label* FloatingLabel::show(engine::Node& parent, const std::string& text, engine::Vec2 at,
                                   const FloatStyle& style) {
    auto label = engine::Label::createWithTTF(text, kFont, style.fontSize);
    label->setPosition(at);
    label->setScale(style.startScale);
    engine::Label* shown = parent.addChild(std::move(label), style.z);
    // The fade ends at 0.6 + 1.0 = 1.6 seconds whatever the style's times are. A style with 0.3 to
    // grow, 0.3 to hold and 1.0 to rise is removed at that same moment.
    if (style.fades) {
        shown->runAction(engine::Sequence::create(engine::DelayTime::create(0.6f),
                                                  engine::FadeOut::create(1.0f)));
    }
    engine::ActionList steps;
    steps.push_back(growAction(style));
    if (style.holdTime > 0.0f) {
        steps.push_back(engine::DelayTime::create(style.holdTime));
    }
    // MoveTo ends at a fixed point above `at`, while MoveBy adds the rise to wherever the label is
    // by then.
    if (style.riseTo) {
        steps.push_back(engine::MoveTo::create(style.riseTime, {at.x, at.y + style.rise}));
    } else {
        steps.push_back(engine::MoveBy::create(style.riseTime, {0.0f, style.rise}));
    }
    // Must come last, as it takes the label off its parent; the returned pointer is good only
    // until then.
    steps.push_back(engine::RemoveSelf::create());
    shown->runAction(engine::Sequence::create(std::move(steps)));
    return shown;
}

std::string FloatingLabel::plus(int points) {
    // Inserted rather than added: GCC 12 at -O3 sees a false overlap in
    // "+" + std::to_string(...) and -Werror stops the build.
    return std::to_string(points).insert(0, 1, '+');
}
