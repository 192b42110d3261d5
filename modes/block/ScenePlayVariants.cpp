// What modes 1 and 2 add (the bombs, the clock and its time rewards) and the
// advertising clock of every block mode.
#include "app/TradeHelper.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/MoveBy.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "frame/GameRandom.h"
#include "frame/PacedStep.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ScenePlay.h"

using namespace blocklayout;

// labelTime is made here for mode 2 alone, so updateTimeMode has to keep the same test before it
// writes to the label.
void ScenePlay::initModeTime() {
    if (modeGame != 2) {
        return;
    }
    auto icon = engine::Sprite::create("newimg/icon_time.png");
    icon->setPosition(50, 1230);
    addChild(std::move(icon), kZBoard);
    timePlay = 60.0f;
    timeCount = 0.0f;
    labelTime = addText("Time:60s", 40.0f, {90.0f, 1210.0f}, kZText);
    labelTime->setAnchorPoint({0.0f, 0.0f});
}

void ScenePlay::updateTimeMode(float dt) {
    if (modeGame != 2) {
        return;
    }
    if (!paced::exceeds(timeCount, dt, 1.0f)) {
        return;
    }
    // Without rewards the sixtieth step takes the clock from 60 to 0. The label is not rewritten
    // on that step and keeps showing 1 s.
    timePlay -= 1.0f;
    if (timePlay <= 0.0f) {
        requestGameLose(loseOutOfTime);
    } else {
        labelTime->setString(format("Time:%ds", static_cast<int>(timePlay)));
    }
}

void ScenePlay::bonusFontsTime(int seconds, Vec2 point) {
    if (modeGame != 2) {
        return;
    }
    // Two lines bring 5 * 2 = 10 s. The clock's own label shows the added time at its next step.
    timePlay += static_cast<float>(seconds);
    engine::Label* shown = addText(format("+ %ds", seconds), 50.0f, point, kZEffect);
    shown->setScale(0.01f);
    shown->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1.0f)),
        engine::DelayTime::create(0.4f), engine::MoveBy::create(0.5f, {0, 80}),
        engine::RemoveSelf::create()));
}

// Called once for a piece placed outside the tutorial. Bombs on the board step down first and a
// new one is added afterwards, so a new bomb keeps its full count until the next piece.
void ScenePlay::updateFontsBomb() {
    if (modeGame != 1) {
        return;
    }
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            if (board.content.at(c, r) != kColourBomb || !board.shown.at(c, r)) {
                continue;
            }
            bool exploded = board.countDown({c, r});
            arrItems[c][r]->subBomb();
            if (exploded) {
                requestGameLose(loseExplosion);
            }
        }
    }
    numBombTurn += 1;
    if (numBombTurn < kBombEvery) {
        return;
    }
    numBombTurn = 0;
    // The draw loop below ends only on a block, so a board without one has to leave before it. The
    // turn count is already reset, so the next bomb is then due kBombEvery pieces later.
    bool anyBlock = false;
    for (int c = 0; c < kBoardSize && !anyBlock; ++c) {
        for (int r = 0; r < kBoardSize && !anyBlock; ++r) {
            anyBlock = board.isBlock({c, r});
        }
    }
    if (!anyBlock) {
        return;
    }
    BoardPoint target;
    do {
        target.column = GameRandom::draw(kBoardSize);
        target.row = GameRandom::draw(kBoardSize);
    } while (!board.isBlock(target));
    // The board and its cell change together, as in createWithShape; put also starts the
    // countdown.
    board.put(target, kColourBomb);
    arrItems[target.column][target.row]->setIndexColor(kColourBomb);
}

void ScenePlay::updateScheduleAdmod(float dt) {
    if (paced::exceeds(timeAdmod, dt, kAdvertEverySeconds, paced::Rest::Dropped)) {
        TradeHelper::showAdmob(true);
    }
}
