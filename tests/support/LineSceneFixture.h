// A line scene running in-process on a fresh engine with a store of its own
// (mode 5 stored, as the menu leaves it) and the random generator back at
// its start state, so its draws are the ones a fresh process makes. Boards
// are laid out by hand as text, top row first: '.' empty, '0'..'5' a full
// ball of that colour, 'a'..'f' a small ball of colour 0..5. Touches go to
// cell centres. The journal records sounds, host calls and store writes.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "modes/line/ObjectLine.h"
#include "modes/line/SceneLine.h"
#include "support/GameTestFixture.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

class LineSceneFixture : public GameTestFixture {
protected:
    static constexpr const char* kDown = "sound raw/sound_down.mp3";
    static constexpr const char* kMove = "sound raw/sound_createitem.mp3";
    static constexpr const char* kBack = "sound raw/sound_back.mp3";
    static constexpr const char* kCombo = "sound raw/sound_combo1.mp3";

    static void resetRandom() {
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
    }

    SceneLine* start(int storedBest = -1) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("bbb", 5);
        if (storedBest >= 0) {
            store->setIntegerForKey("aaa5", storedBest);
        }
        resetRandom();
        director()->replaceScene(SceneLine::createScene());
        director()->applyPendingScene();
        line = dynamic_cast<SceneLine*>(scene()->getMainLayer());
        events();
        return line;
    }

    // Lays out the whole board and waits for a selection.
    void setBoard(const std::vector<std::string>& rows) {
        for (int r = 0; r < 8; ++r) {
            for (int c = 0; c < 8; ++c) {
                put(c, r, rows[static_cast<size_t>(7 - r)][static_cast<size_t>(c)]);
            }
        }
        line->status = SceneLine::statusChoose;
    }

    void put(int column, int row, char k) {
        SceneLine::Ball& ball = line->board[column][row];
        ObjectLine* cell = line->arrItems.at(column, row);
        if (k >= '0' && k <= '5') {
            ball = {ObjectLine::statusMax, k - '0'};
            cell->itemSendMax(k - '0');
        } else if (k >= 'a' && k <= 'f') {
            ball = {ObjectLine::statusMin, k - 'a'};
            cell->itemSendMin(k - 'a');
        } else {
            ball.statusItem = ObjectLine::statusNull;
            cell->itemSendNull();
        }
    }

    // The board as the rules see it, in the same text.
    std::vector<std::string> boardRows() const {
        std::vector<std::string> rows;
        for (int r = 7; r >= 0; --r) {
            std::string text;
            for (int c = 0; c < 8; ++c) {
                const SceneLine::Ball& ball = line->board[c][r];
                text += ball.statusItem == ObjectLine::statusMax   ? char('0' + ball.indexColor)
                        : ball.statusItem == ObjectLine::statusMin ? char('a' + ball.indexColor)
                                                                   : '.';
            }
            rows.push_back(text);
        }
        return rows;
    }

    static engine::Vec2 centreOf(int column, int row) {
        return SceneLine::convertToPointGame({static_cast<float>(column), static_cast<float>(row)});
    }
    void tapCell(int column, int row) { tap(centreOf(column, row)); }

    // Selects the ball at `from` and sends it to `to`.
    void moveBall(int fromColumn, int fromRow, int toColumn, int toRow) {
        tapCell(fromColumn, fromRow);
        tapCell(toColumn, toRow);
    }

    // Frames until `status` is `wanted`, at most `limit`; -1 if it never is.
    int framesUntilStatus(int wanted, int limit = 600) {
        for (int f = 0; f <= limit; ++f) {
            if (line->status == wanted) {
                return f;
            }
            step(1);
        }
        return -1;
    }

    // The floating "+N" labels on the scene now, in the order they were made.
    std::vector<std::string> pointLabels() const {
        std::vector<std::string> found;
        for (const auto& child : line->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->getString().rfind("+", 0) == 0) {
                found.push_back(label->getString());
            }
        }
        return found;
    }

    int countChildren(const std::string& image, int z) const {
        int n = 0;
        for (const auto& child : line->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            n += sprite && !dynamic_cast<ObjectLine*>(sprite) && sprite->getFileName() == image &&
                 sprite->getLocalZOrder() == z;
        }
        return n;
    }

    SceneLine* line = nullptr;
};

} // namespace testsupport
