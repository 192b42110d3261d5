// A block-puzzle scene running in-process on a fresh engine and a store of
// its own, with the random generator back at its start state, so deals and
// bomb places are the ones a fresh process makes. Helpers lay out the board
// and the tray by hand and drag a tray piece so that its anchor lands on a
// board cell. The Journal records sounds, host calls and store writes.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/Journal.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "modes/block/ObjectItems.h"
#include "modes/block/ObjectMoves.h"
#include "modes/block/ScenePlay.h"
#include "support/BlockBot.h"
#include "support/EngineFixture.h"
#include "support/JournalCapture.h"
#include "support/TempDir.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

class BlockSceneFixture : public EngineFixture {
protected:
    // The generator's state before any draw (all 48 bits clear): a process
    // that never seeds starts here.
    static void resetRandom() {
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
    }

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Journal::setEnabled(true);
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDirectory(dir.str());
        ScenePlay::isResume = false;
        ScenePlay::idTouch = -1;
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::UserDefault::destroyInstance();
        engine::UserDefault::setDirectory("");
        ScenePlay::isTutorial = false;
        ScenePlay::isResume = false;
        ScenePlay::idTouch = -1;
    }

    // Starts a scene of `mode`; `firstGame` leaves the tutorial flag unset,
    // as on a fresh install.
    ScenePlay* start(int mode, bool firstGame = false) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("bbb", mode);
        if (!firstGame) {
            store->setBoolForKey("istutorial", false);
        }
        resetRandom();
        director()->replaceScene(ScenePlay::createScene());
        director()->applyPendingScene();
        play = dynamic_cast<ScenePlay*>(scene()->getMainLayer());
        return play;
    }

    // Board rows given top row (9) first, columns left to right: '.' empty,
    // '0'..'4' a block of that colour, 'B' a bomb; the board value and the
    // cells that show it.
    void setBoard(const std::vector<std::string>& rows) {
        for (int r = 0; r < 10; ++r) {
            const std::string& line = rows[9 - r];
            for (int c = 0; c < 10; ++c) {
                ObjectItems* cell = play->arrItems[c][r];
                char k = line[c];
                if (k == '.') {
                    play->board.clear({c, r});
                    cell->setIndexColorNull();
                } else {
                    int colour = k == 'B' ? BlockBoard::kBomb : k - '0';
                    play->board.put({c, r}, colour);
                    cell->setIndexColor(colour);
                }
            }
        }
    }

    void setPiece(int slot, int shape, int colour) {
        play->arrItemTouch[slot]->setType(shape, colour, false);
        play->arrItemShadow[slot]->setType(shape, colour, true);
        play->arrItemShadow[slot]->setVisible(false);
    }

    // Where the finger goes to put the anchor of the piece on `cell`.
    static engine::Vec2 fingerFor(engine::Vec2 cell) {
        return BlockBot::fingerFor(static_cast<int>(cell.x), static_cast<int>(cell.y));
    }

    // Picks up the piece of `slot`, moves it over `cell` and lets go there.
    void dropOn(int slot, engine::Vec2 cell, int id = 0) {
        touchDown(ObjectMoves::slotPosition(slot), id);
        touchMove(fingerFor(cell), id);
        touchUp(fingerFor(cell), id);
    }

    // The scene's direct children of class T, in drawing order, that pass
    // `keep`.
    template <class T, class F> std::vector<T*> childrenOf(F keep) const {
        std::vector<T*> found;
        for (const auto& child : play->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child.get()); node && keep(node)) {
                found.push_back(node);
            }
        }
        return found;
    }
    std::vector<engine::Label*> labelsStartingWith(const std::string& prefix) const {
        return childrenOf<engine::Label>(
            [&](engine::Label* l) { return l->getString().rfind(prefix, 0) == 0; });
    }
    std::vector<engine::Sprite*> spritesShowing(const std::string& image) const {
        return childrenOf<engine::Sprite>(
            [&](engine::Sprite* s) { return s->getFileName() == image; });
    }

    int visibleCells() const {
        int n = 0;
        for (auto& column : play->arrItems) {
            for (ObjectItems* cell : column) {
                n += cell->isVisible();
            }
        }
        return n;
    }

    TempDir dir;
    JournalCapture journal;
    ScenePlay* play = nullptr;
};

// The files of the sounds recorded since the last take.
inline std::vector<std::string> soundFiles(JournalCapture& journal) {
    std::vector<std::string> files;
    for (const auto& e : journal.take({"sound"})) {
        files.push_back(e.value("file", ""));
    }
    return files;
}

} // namespace testsupport
