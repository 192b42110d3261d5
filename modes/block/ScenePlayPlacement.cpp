// Placement, clearing and scoring, and the lose sequence.
#include "app/ControlAudio.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/EaseBounceOut.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "frame/FloatingLabel.h"
#include "modes/block/BlockLayout.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"
#include "modes/block/rules/ShapeFit.h"

#include <algorithm>
#include <cmath>

using namespace blocklayout;

namespace {

// Indexed by typeLose, so the order has to match the values of the lose reasons passed to
// requestGameLose.
const char* const kLoseImages[] = {
    "img/text_outofmove.png",
    "img/text_outoftime.png",
    "img/text_explosion.png",
};

} // namespace

// Writes the held piece to the board and to its cells together. origin is the board place of mask
// cell (0, 0). There is no bounds check, so the caller must already have found that the piece
// fits. numItemCreate ends as the number of blocks laid, which callEatingItems turns into points.
void ScenePlay::createWithShape(Vec2 origin) {
    numItemCreate = 0;
    const ObjectMoves* piece = arrItemTouch[indexTouch];
    int shape = piece->getIndexShape();
    int colour = piece->getIndexColor();
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 5; ++y) {
            if (ObjectItems::arrShape[shape][x][y]) {
                BoardPoint place{static_cast<int>(origin.x) + x, static_cast<int>(origin.y) + y};
                board.put(place, colour);
                arrItems[place.column][place.row]->setIndexColor(colour);
                numItemCreate += 1;
            }
        }
    }
}

// Runs after createWithShape, because it needs numItemCreate and looks for full lines with the new
// blocks in place. The full lines are marked before anything is cleared, so a place where a full
// column and a full row cross counts for both but is cleared once.
void ScenePlay::callEatingItems() {
    for (auto& column : arrItems) {
        for (ObjectItems* cell : column) {
            cell->isEat = false;
        }
    }
    CompletedLines full = fullLines(board.filled());
    for (int c : full.columns) {
        for (ObjectItems* cell : arrItems[c]) {
            cell->isEat = true;
        }
    }
    for (int r : full.rows) {
        for (auto& column : arrItems) {
            column[r]->isEat = true;
        }
    }
    int lines = static_cast<int>(full.columns.size() + full.rows.size());

    if (lines == 0) {
        ControlAudio::runSoundDown();
        int points = 10 * numItemCreate;
        score += points;
        displayScoreBonus(points);
    } else {
        // One line gives 100, two give 300 and three give 600, so lines filled together pay more
        // than the same lines one at a time.
        int points = 50 * lines * (lines + 1);
        bonusFontsTime(5 * lines, {pointBonus.x, pointBonus.y + 500.0f});
        score += points;
        displayScoreBonus(points);
        ControlAudio::soundEating();
    }

    int order = 0;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            ObjectItems* cell = arrItems[c][r];
            if (!cell->isEat) {
                continue;
            }
            // Column distance plus row distance from the drop: after a drop on (4, 4), the cell at
            // (6, 7) is 2 + 3 = 5 steps away.
            float steps = std::abs(pointDrop.x - static_cast<float>(c)) +
                          std::abs(pointDrop.y - static_cast<float>(r));
            // The board is emptied at once rather than when the cell's action ends, so the check
            // for a lost game that follows in placePiece counts the freed places.
            board.clear({c, r});
            cell->runActionEat(order++, kWaveSecondsPerStep * steps);
        }
    }
}

void ScenePlay::displayScoreBonus(int points) {
    pointBonus.x = std::clamp(pointBonus.x, 150.0f, 650.0f);
    FloatingLabel::show(*this, FloatingLabel::plus(points), {pointBonus.x, pointBonus.y + 400.0f},
                        getFrameRules().score.floating);
}

void ScenePlay::updateScoreInGame() {
    // The block preset rolls 10 a frame with plain texts.
    updateFontsScore(0.0f);
}

// The tray is refilled first, so that a loss is judged with the pieces the player will have next.
void ScenePlay::checkGameOver() {
    loadNextItemTouch();
    if (isLoseGame()) {
        requestGameLose(loseOutOfMoves);
    }
}

// Not a pure test: on a loss it also starts the game-over action of the three pieces. With no
// visible piece it reports a loss too, so the tray has to be refilled before the call.
bool ScenePlay::isLoseGame() {
    for (const ObjectMoves* piece : arrItemTouch) {
        if (!piece->isVisible()) {
            continue;
        }
        if (shapeFitsAnywhere(board.shown, ObjectItems::arrShape[piece->getIndexShape()])) {
            return false;
        }
    }
    for (ObjectMoves* piece : arrItemTouch) {
        piece->actionGameover();
    }
    return true;
}

// The first reason wins. In mode 1 a single placement can leave no move and then set off a bomb;
// the second request is ignored.
void ScenePlay::requestGameLose(int reason) {
    if (isGameLose) {
        return;
    }
    typeLose = reason;
    displayGameLose();
}

void ScenePlay::displayGameLose() {
    isGameLose = true;
    // A piece still held when the game ends (mode 2's clock running out
    // under the finger) goes home: its release must not score after the end.
    if (idTouch != -1) {
        dropDrag();
    }
    auto message = engine::Sprite::create(kLoseImages[typeLose]);
    message->setPosition(-400, 600);
    spriteLose = addChild(std::move(message), kZMessage);
    // In from the left in 0.8 s, a hold of 2.5 s and out to the right in 0.2 s, so displayGameOver
    // follows about 3.5 s after the loss.
    spriteLose->runAction(engine::Sequence::create(
        engine::EaseBounceOut::create(engine::MoveTo::create(0.8f, {384, 600})),
        engine::DelayTime::create(2.5f), engine::MoveTo::create(0.2f, {1200, 600}),
        engine::CallFunc::create([this] {
            spriteLose->removeFromParentAndCleanup(true);
            spriteLose = nullptr;
            displayGameOver();
        })));
}
