// The pop scene's turn: the timed waits, popping the tagged group one cell a
// step by depth, the combo notice, the falls, the columns closing toward the
// middle, the test for a move left, and the one-step undo.
#include "app/ControlAudio.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBounceIn.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/FadeIn.h"
#include "engine/action/FadeOut.h"
#include "engine/action/RemoveSelf.h"
#include "engine/action/Repeat.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "frame/PacedStep.h"
#include "modes/common/ColumnGravity.h"
#include "modes/pop/ScenePop.h"
#include "modes/pop/rules/CloseColumns.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using engine::Vec2;

constexpr float kStartPopSeconds = 0.3f;
constexpr float kAfterPopSeconds = 0.5f;
constexpr float kAfterCloseSeconds = 0.5f;
constexpr float kPopStepSeconds = 0.06f;
constexpr int kComboZ = 3;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kGrey{166, 166, 166};

// The combo strength of a pop of `cells`: 0 for none.
int comboOf(int cells) {
    if (cells >= 15) {
        return 4;
    }
    if (cells >= 12) {
        return 3;
    }
    if (cells >= 9) {
        return 2;
    }
    return cells >= 6 ? 1 : 0;
}

} // namespace

void ScenePop::sendProgramWait(float t) {
    isWait = true;
    timeWait = 0.0f;
    timeWaitMax = t;
}

void ScenePop::updateProgramWait(float dt) {
    timeWait += dt;
    if (timeWait > timeWaitMax) {
        isWait = false;
    }
}

// ---------------------------------------------------------------- popping

void ScenePop::sendStatusDestroy(Vec2 p, int c) {
    sendProgramWait(kStartPopSeconds);
    timeDestroy = 0.0f;
    status = Destroy;
    for (int x = 0; x < arrItems.columns(); ++x) {
        for (int y = 0; y < arrItems.rows(); ++y) {
            ObjectItemPop* cell = arrItems.at(x, y);
            if (cell->isVisible()) {
                cell->setTag(kNoDepth);
                cell->isVisit = false;
            }
        }
    }
    groupDepth.fill(kNoDepth);
    pointTouch = p;
    indexColorSelect = c;
    indexTickerMax = 0;
    indexTicker = 0;
    numEat = 0;
    callTickerItemsSelect(p);
}

void ScenePop::updateStatusDestroy(float dt) {
    if (!paced::reaches(timeDestroy, dt, kPopStepSeconds)) {
        return;
    }
    // Cells of one depth pop top row first, each row left to right.
    for (int y = board.rows() - 1; y >= 0; --y) {
        for (int x = 0; x < board.columns(); ++x) {
            if (groupDepth.at(x, y) != indexTicker) {
                continue;
            }
            groupDepth.at(x, y) = kNoDepth;
            arrItems.at(x, y)->setTag(kNoDepth);
            // The k-th cell earns 10 k - 5: a group of n earns 5 n^2.
            createItemsScore(indexColorSelect, numEat * 10 + 5,
                             convertToPointGame(pointOf({x, y})));
            popCell({x, y});
            numEat += 1;
            ControlAudio::runSoundPopEat(numEat);
            return;
        }
    }
    if (indexTicker > indexTickerMax) {
        sendStatusMoveDown();
    } else {
        indexTicker += 1;
    }
}

void ScenePop::popCell(BoardPoint p) {
    board(p) = kEmpty;
    cellAt(p)->callDead();
}

void ScenePop::sendStatusMoveDown() {
    effectCombo(comboOf(numEat));
    sendProgramWait(kAfterPopSeconds);
    status = MoveDown;
}

void ScenePop::effectCombo(int a) {
    if (a < 1) {
        return;
    }
    a = std::min(a, 4);
    callEffectFireWork(2 * a);
    ControlAudio::runSoundCombo(a);
    auto word = engine::Sprite::create("pop/ani" + std::to_string(a) + ".png");
    word->setPosition(384, 960);
    word->setScale(0.01f);
    engine::Sprite* shown = addChild(std::move(word), kComboZ);
    shown->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::ScaleTo::create(0.4f, 1.0f)),
        engine::Repeat::create(
            engine::Sequence::create(engine::FadeOut::create(0.3f), engine::FadeIn::create(0.3f)),
            3),
        engine::EaseBounceIn::create(engine::ScaleTo::create(0.4f, 0.01f)),
        engine::RemoveSelf::create()));
}

// ---------------------------------------------------------------- falling

void ScenePop::updateStatusMoveDown(float /*dt*/) {
    std::optional<CellMove> fall = nextFall(board);
    if (!fall) {
        sendStatusMoveCenter();
        return;
    }
    int colour = board(fall->from);
    applyMove(board, *fall);
    cellAt(fall->to)->setTypeWithMove(colour, convertToPointGame(pointOf(fall->from)),
                                      convertToPointGame(pointOf(fall->to)));
    cellAt(fall->from)->setVisible(false);
}

// ---------------------------------------------------------------- closing columns

void ScenePop::sendStatusMoveCenter() {
    sendProgramWait(kAfterCloseSeconds);
    status = MoveCenter;
    moveItemCenter();
}

void ScenePop::moveItemCenter() {
    ColourGrid closed = board;
    for (ColumnMove move : closeColumnsToMiddle(closed)) {
        swapTowCell(move.from, move.to);
    }
}

bool ScenePop::isCellVisible(int x) const {
    return isColumnOccupied(board, x);
}

void ScenePop::swapTowCell(int from, int to) {
    for (int y = 0; y < board.rows(); ++y) {
        int colour = board.at(from, y);
        if (colour == kEmpty) {
            continue;
        }
        // Farther columns and higher rows set off a little later.
        float d = static_cast<float>(std::abs(from - to) * 10 + y) * 0.03f;
        arrItems.at(to, y)->setTypeWithMoveDelay(colour, convertToPointGame(pointOf({from, y})),
                                                 convertToPointGame(pointOf({to, y})), d);
        arrItems.at(from, y)->setVisible(false);
    }
    applyColumnMove(board, {from, to});
}

void ScenePop::updateStatusMoveCenter(float /*dt*/) {
    if (isCheckCanEat()) {
        sendStatusSelectItems();
    } else {
        sendStatusBonus();
    }
}

bool ScenePop::isCheckCanEat() const {
    return anyGroupLeft(board);
}

// ---------------------------------------------------------------- undo

void ScenePop::showUndoAvailable(bool available) {
    itemUndo->setTag(available ? 1 : 0);
    engine::Color3B tint = available ? kWhite : kGrey;
    // The item's own tint does not reach its pictures: the normal one shows
    // it.
    itemUndo->setColor(tint);
    itemUndo->getNormalImage()->setColor(tint);
}

void ScenePop::saveGameBefore() {
    showUndoAvailable(true);
    gameBefore = GameBefore{board, score};
}

void ScenePop::loadGameBefore() {
    showUndoAvailable(false);
    const GameBefore before = *gameBefore;
    gameBefore.reset();
    score = before.scoreBefore;
    // The counter only counts up, so it starts 10 below to rewrite the
    // label; never below 0, where it would show a negative score. Then
    // there may be nothing left to roll, and the label is written now.
    scoreShow = std::max(before.scoreBefore - 10, 0);
    if (scoreShow >= score) {
        labelScore->setString(getStringSixPoint(scoreShow));
    }
    board = before.arrTypeBefore;
    for (int x = 0; x < board.columns(); ++x) {
        for (int y = 0; y < board.rows(); ++y) {
            ObjectItemPop* cell = arrItems.at(x, y);
            if (board.at(x, y) == kEmpty) {
                cell->setVisible(false);
                continue;
            }
            cell->setTypeItem(board.at(x, y));
            // A cell stopped in the middle of its deal would stay where it
            // was stopped: it goes to its place.
            cell->setPosition(convertToPointGame(pointOf({x, y})));
            cell->setScale(1.0f);
        }
    }
}

void ScenePop::buttonUndo() {
    if (isVeilUp() || status != SelectItems) {
        return;
    }
    ControlAudio::runSoundButton();
    if (gameBefore) {
        loadGameBefore();
    }
}
