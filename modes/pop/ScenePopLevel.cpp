// The pop scene's levels: the cumulative targets, the level and target
// notices, the end-of-level bonus with the cleared-board show, the fireworks
// and the end of the game.
#include "app/ControlAudio.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBackIn.h"
#include "engine/action/EaseBackOut.h"
#include "engine/action/EaseBounceIn.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelBMFont.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frame/GameRandom.h"
#include "frame/PacedStep.h"
#include "modes/pop/ScenePop.h"

#include <string>

namespace {

using engine::Vec2;

constexpr int kLevelOfSixColours = 6;
constexpr int kBonusSteps = 10;
// Equals kBonusSteps times kBonusPerCell and must stay so: the count opens at this figure and is
// then recomputed as 200 for each step left, 1800 after the first cell.
constexpr int kBonusFull = 2000;
constexpr int kBonusPerCell = 200;
constexpr float kBonusStepSeconds = 0.2f;
constexpr float kBeforeBonusSeconds = 0.2f;
// A cleared board counts its bonus after the crossing words.
constexpr float kClearedBoardDelay = -2.0f;
constexpr int kClearedBoardBursts = 20;
constexpr float kBurstEverySeconds = 0.1f;
constexpr float kBurstLifeSeconds = 3.0f;
constexpr int kBurstZ = 10;
constexpr int kBonusZ = 4;
constexpr int kCrossingZ = 3;

// Expects a node placed at x = -300: 384 is halfway from there to 1068, where it leaves. The node
// removes itself 2 seconds after the wait ends, so no pointer to it should be kept.
std::unique_ptr<engine::FiniteTimeAction> crossTheScreen(float wait, float y) {
    return engine::Sequence::create(
        engine::DelayTime::create(wait),
        engine::EaseBounceOut::create(engine::MoveTo::create(0.5f, {384.0f, y})),
        engine::DelayTime::create(1.0f),
        engine::EaseBounceIn::create(engine::MoveTo::create(0.5f, {1068.0f, y})),
        engine::RemoveSelf::create());
}

} // namespace

// The total score needed by the end of a level, not the points of that level alone: level 10 needs
// 16000, level 12 needs 16000 + 2 * 1500 = 19000. The recursion goes one call deep, since level 10
// takes the first branch.
int ScenePop::returnScoreTarget(int level) {
    if (level <= 10) {
        return 1600 * level;
    }
    return returnScoreTarget(10) + (level - 10) * 1500;
}

// ---------------------------------------------------------------- notices

void ScenePop::sendStatusShowTarget() {
    status = ShowTarget;
    // The level goes up before anything else, so the target and both notices are those of the
    // level about to start.
    level += 1;
    if (level == kLevelOfSixColours) {
        numColor = 6;
    }
    scoreTarget = returnScoreTarget(level);
    showToastGame(1);
}

// One layer serves both notices in turn: kind 1 shows the level, and its closing callback calls
// this again with 0 for the target, whose own callback begins play. Each takes 0.5 + 1 + 0.5 = 2
// seconds, so play begins about 4 seconds after sendStatusShowTarget.
void ScenePop::showToastGame(int kind) {
    layerToast->setVisible(true);
    layerToast->removeAllChildren();
    layerToast->setScale(1.0f, 0.1f);
    const bool isLevel = kind == 1;
    if (isLevel) {
        auto word = engine::Sprite::create("fonts/text_level.png");
        word->setPosition(304, 150);
        word->setScale(2.0f);
        layerToast->addChild(std::move(word));
        auto number =
            engine::LabelBMFont::create(std::to_string(level), "fonts/fonts_play_level2x.fnt");
        number->setPosition(584, 165);
        number->setScale(2.0f);
        layerToast->addChild(std::move(number));
    } else {
        auto word = engine::Sprite::create("fonts/target.png");
        word->setPosition(224, 150);
        layerToast->addChild(std::move(word));
        auto number = engine::LabelBMFont::create(std::to_string(scoreTarget),
                                                  "fonts/fonts_play_targrt2x.fnt");
        number->setAnchorPoint({0.0f, 0.0f});
        number->setPosition(394, 120);
        layerToast->addChild(std::move(number));
    }
    layerToast->runAction(engine::Sequence::create(
        engine::EaseBackOut::create(engine::ScaleTo::create(0.5f, 1.0f, 1.0f)),
        engine::DelayTime::create(1.0f),
        engine::EaseBackIn::create(engine::ScaleTo::create(0.5f, 1.0f, 0.1f)),
        engine::CallFunc::create([this, isLevel] {
            layerToast->setVisible(false);
            if (isLevel) {
                showToastGame(0);
            } else {
                sendStatusBegin();
            }
        })));
}

// Five rounds of 0.4 seconds, each ending on the fade in, so the label is left visible.
void ScenePop::blink(engine::Label* label) {
    label->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f)), 5));
}

// ---------------------------------------------------------------- bonus

void ScenePop::sendStatusBonus() {
    sendProgramWait(kBeforeBonusSeconds);
    numBonus = kBonusSteps;
    scoreBonus = kBonusFull;
    // Leftover cells get the label and the countdown; a cleared board gets the show and, with no
    // cell to charge for, keeps the full 2000.
    if (firstFromTop()) {
        timeBonus = 0.0f;
        labelBonus =
            addText("Bonus: " + std::to_string(kBonusFull), 72.0f, {384.0f, 920.0f}, kBonusZ);
    } else {
        // updateStatusBonus writes to the label only after finding a cell, which a cleared board
        // cannot give, so null is fine until the payout, which tests for it.
        labelBonus = nullptr;
        timeBonus = kClearedBoardDelay;
        callEffectFireWork(kClearedBoardBursts);
        auto clear = engine::Sprite::create("pop/effect.png");
        clear->setPosition(-300, 700);
        addChild(std::move(clear), kCrossingZ)->runAction(crossTheScreen(0.05f, 700.0f));
        auto bonus = engine::Sprite::create("pop/bonus.png");
        bonus->setPosition(-300, 550);
        addChild(std::move(bonus), kCrossingZ)->runAction(crossTheScreen(0.5f, 550.0f));
    }
    status = Bonus;
}

// Serves both as the test for an empty board and as the pick of the next cell: highest row first,
// leftmost within it.
std::optional<BoardPoint> ScenePop::firstFromTop() const {
    for (int y = board.rows() - 1; y >= 0; --y) {
        for (int x = 0; x < board.columns(); ++x) {
            if (board.at(x, y) != kEmpty) {
                return BoardPoint{x, y};
            }
        }
    }
    return std::nullopt;
}

// numBonus selects the phase: 10 down to 1 are countdown steps, 0 sweeps away what is left, and -1
// pays the bonus and leaves the status.
void ScenePop::updateStatusBonus(float dt) {
    if (!paced::exceeds(timeBonus, dt, kBonusStepSeconds)) {
        return;
    }
    if (numBonus >= 1) {
        // One cell a step from the top, each earning the bonus down by 200.
        std::optional<BoardPoint> next = firstFromTop();
        // Once the board is empty the steps still run out, but scoreBonus stands: three leftover
        // cells end with 200 * 7 = 1400.
        if (!next) {
            numBonus -= 1;
            return;
        }
        popCell(*next);
        // Played before the count goes down, so the sound gets 10 for the first cell and 1 for the
        // tenth.
        ControlAudio::runSoundPopEat(numBonus);
        numBonus -= 1;
        scoreBonus = kBonusPerCell * numBonus;
        labelBonus->setString("Bonus: " + std::to_string(scoreBonus));
        return;
    }
    if (numBonus == 0) {
        // Cells beyond the tenth go together in one step, the bonus being 0 by then. The loop ends
        // because popCell marks each cell empty on the board.
        while (std::optional<BoardPoint> rest = firstFromTop()) {
            popCell(*rest);
        }
        numBonus = -1;
        return;
    }
    // Both calls below move the status on from Bonus; staying in it would add the bonus again at
    // the next step.
    score += scoreBonus;
    if (labelBonus) {
        labelBonus->removeFromParentAndCleanup(true);
        labelBonus = nullptr;
    }
    // Passed only when strictly above the target.
    if (score > scoreTarget) {
        sendStatusShowTarget();
    } else {
        sendStatusGameover();
    }
}

void ScenePop::sendStatusGameover() {
    status = Gameover;
    // The overlay stores and submits the best from the live score, so the
    // bonus just added counts.
    displayGameOver();
}

std::string ScenePop::gameOverNote() const {
    // The same strict test as at the payout, so a score equal to the target still gets the note.
    if (score > scoreTarget) {
        return {};
    }
    return "Target missed: " + std::to_string(score) + " of " + std::to_string(scoreTarget);
}

void ScenePop::updateStatusGameover(float /*dt*/) {}

// ---------------------------------------------------------------- fireworks

void ScenePop::callEffectFireWork(int n) {
    // Bursts still waiting are kept and the new ones added: 20 asked for on top of 8 waiting
    // leaves 28 to fire.
    if (numFireWork < 0) {
        numFireWork = 0;
    }
    numFireWork += n;
    timeFireWork = 0.0f;
}

void ScenePop::updateScheduleParFireWork(float dt) {
    if (numFireWork <= 0) {
        return;
    }
    if (!paced::reaches(timeFireWork, dt, kBurstEverySeconds, paced::Rest::Dropped)) {
        return;
    }
    // One burst at most is fired a call, so a long frame delays the show rather than bunching it.
    numFireWork -= 1;
    // x first, then y.
    int x = GameRandom::draw(768);
    int y = GameRandom::draw(400) + 600;
    createParFireWork({static_cast<float>(x), static_cast<float>(y)});
}

void ScenePop::createParFireWork(Vec2 position) {
    int picture = GameRandom::draw(6);
    auto burst = engine::ParticleSystem::create("par/i" + std::to_string(picture) + ".plist");
    burst->setPosition(position);
    burst->setScale(0.5f);
    // The scene owns the burst from here, and addChild returns the node to run the action on. It
    // is removed after 3 seconds, whether or not its particles have finished.
    addChild(std::move(burst), kBurstZ)
        ->runAction(engine::Sequence::create(engine::DelayTime::create(kBurstLifeSeconds),
                                             engine::RemoveSelf::create()));
}
