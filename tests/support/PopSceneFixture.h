// A pop scene running in-process on a fresh engine and store (mode 3 stored
// as chosen), with the random generator back at its start state, so the
// deals are the ones a fresh process makes. Helpers run the level notices
// and the deal, lay out a board by hand (the model and the cells at once,
// as the scene keeps them), tap cells, step until a state begins, and
// press the undo button where it is drawn.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "modes/kit/CellBoardDump.h"
#include "modes/pop/ObjectItemPop.h"
#include "modes/pop/ScenePop.h"
#include "support/GameTestFixture.h"
#include "support/GridText.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

class PopSceneFixture : public GameTestFixture {
protected:
    // The generator's state before any draw: a process that never seeds
    // starts here.
    static void resetRandom() {
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
    }

    // Starts a pop scene with `best` as the stored best of mode 3; with
    // `freshGenerator` false the deal goes on from the generator's state.
    ScenePop* start(int best = -1, bool freshGenerator = true) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("bbb", 3);
        if (best >= 0) {
            store->setIntegerForKey("aaa3", best);
        }
        store->flush();
        if (freshGenerator) {
            resetRandom();
        }
        director()->replaceScene(ScenePop::createScene());
        director()->applyPendingScene();
        pop = dynamic_cast<ScenePop*>(scene()->getMainLayer());
        // The buttons get a size so that they can be hit.
        giveSizes(pop->itemUndo, 100, 100);
        giveSizes(pop->itemPause, 100, 100);
        journal->take();
        return pop;
    }

    // Steps until `status` is entered with no wait running, at most
    // `limit` frames; returns the frames run.
    int stepUntil(int status, int limit = 2000) {
        int frames = 0;
        while ((pop->status != status || pop->isWait) && frames < limit) {
            step(1);
            ++frames;
        }
        return frames;
    }

    // Starts a scene and runs the level notices and the deal.
    ScenePop* startPlaying(int best = -1) {
        start(best);
        stepUntil(ScenePop::SelectItems);
        journal->take();
        return pop;
    }

    // Board rows given top row (9) first: '.' empty, '0'..'5' a colour; a
    // board of fewer rows or columns fills the bottom-left corner. The
    // model and the cells change together, each cell at its place.
    void setBoard(const std::vector<std::string>& rows) {
        ColourGrid laid = colourGrid(rows);
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 10; ++r) {
                int colour = c < laid.columns() && r < laid.rows() ? laid.at(c, r) : kEmpty;
                pop->board.at(c, r) = colour;
                ObjectItemPop* cell = pop->arrItems.at(c, r);
                if (colour == kEmpty) {
                    cell->setVisible(false);
                } else {
                    cell->setTypeItem(colour);
                    cell->setPosition(ScenePop::convertToPointGame(cellPoint(c, r)));
                }
            }
        }
    }

    // A full board without a group: colour (column + 2 row) mod 5.
    static std::vector<std::string> fullWithoutGroups() {
        std::vector<std::string> rows;
        for (int r = 9; r >= 0; --r) {
            std::string line;
            for (int c = 0; c < 10; ++c) {
                line += static_cast<char>('0' + (c + 2 * r) % 5);
            }
            rows.push_back(line);
        }
        return rows;
    }
    // Writes `colour` ('.' for empty) into rows given top row first.
    static void put(std::vector<std::string>& rows, int column, int row, char colour) {
        rows[rows.size() - 1 - static_cast<size_t>(row)][static_cast<size_t>(column)] = colour;
    }

    static engine::Vec2 cellPoint(int column, int row) {
        return {static_cast<float>(column), static_cast<float>(row)};
    }

    void tapCell(int column, int row) { tap(ScenePop::convertToPointGame(cellPoint(column, row))); }

    void pressUndo() { tapOn(pop->itemUndo); }

    // Top row first, as setBoard takes them.
    std::vector<std::string> boardRows() const { return rowsOf(pop->board); }

    // "" while every cell shows the model.
    std::string mismatch() const { return findMismatch(pop->arrItems, pop->board); }

    // The scene's direct children of class T that pass `keep`.
    template <class T, class F> std::vector<T*> childrenOf(F keep) const {
        std::vector<T*> found;
        for (const auto& child : pop->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child.get()); node && keep(node)) {
                found.push_back(node);
            }
        }
        return found;
    }
    std::vector<engine::Sprite*> spritesShowing(const std::string& image) const {
        return childrenOf<engine::Sprite>(
            [&](engine::Sprite* s) { return s->getFileName() == image; });
    }
    std::vector<engine::Label*> labelsStartingWith(const std::string& prefix) const {
        return childrenOf<engine::Label>(
            [&](engine::Label* l) { return l->getString().rfind(prefix, 0) == 0; });
    }

    // The sounds played since the last look, by file.
    std::vector<std::string> sounds() {
        std::vector<std::string> files;
        for (const auto& e : journal->take({"sound"})) {
            files.push_back(e.value("file", ""));
        }
        return files;
    }

    ScenePop* pop = nullptr;
};

} // namespace testsupport
