/*
 * Keeps one label in step with RecordKeeping's notice by comparing the two on each update. The
 * label pointer doubles as the state, so work is done only when the notice appears or goes.
 */
#include "frame/RecordsNotice.h"

#include "engine/core/RecordKeeping.h"
#include "engine/scene/Label.h"

namespace {

constexpr const char* kFont = "fonts/fonts_game.ttf";
constexpr float kFontSize = 26.0f;
// Centred in the strip above every scene's score texts.
constexpr engine::Vec2 kPosition{384.0f, 1262.0f};
constexpr engine::Color4B kTextColor{255, 214, 102, 255};

} // namespace

RecordsNotice* RecordsNotice::attach(engine::Node& parent) {
    return parent.addChild(std::make_unique<RecordsNotice>());
}

RecordsNotice::RecordsNotice() {
    scheduleUpdate();
    // A notice already due shows at once, without waiting for the first frame.
    update(0.0f);
}

void RecordsNotice::update(float) {
    const bool lost = !engine::RecordKeeping::notice().empty();
    if (lost == isShown()) {
        return;
    }
    if (!lost) {
        removeChild(label_);
        // The child list owned the label; a pointer left set would keep isShown() true.
        label_ = nullptr;
        return;
    }
    auto label = engine::Label::createWithTTF(engine::RecordKeeping::bannerText, kFont, kFontSize);
    label->setTextColor(kTextColor);
    label->setPosition(kPosition);
    label_ = addChild(std::move(label));
}
