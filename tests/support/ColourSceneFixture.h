// A colour scene running in-process on a fresh engine, a store of its own
// and a silent host, with the random generator back at its start state, so
// the deal is the one a fresh process makes. Helpers lay out the grid by
// hand (board and cells together), swipe across the screen and step the
// turn to its end. The journal records sounds, host calls and store writes.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "modes/colour/ObjectItemColor.h"
#include "modes/colour/SceneColor.h"
#include "modes/kit/CellBoardDump.h"
#include "support/GameTestFixture.h"
#include "support/GridText.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace testsupport {

class ColourSceneFixture : public GameTestFixture {
protected:
    static constexpr engine::Vec2 kFinger{384.0f, 600.0f};

    // The generator's state before any draw: a process that never seeds
    // starts here.
    static void resetRandom() {
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
    }

    // A new colour scene, not yet dealt.
    SceneColor* start(int best = -1) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("bbb", 4);
        if (best >= 0) {
            store->setIntegerForKey("aaa4", best);
        }
        resetRandom();
        director()->replaceScene(SceneColor::createScene());
        director()->applyPendingScene();
        colour = dynamic_cast<SceneColor*>(scene()->getMainLayer());
        events();
        return colour;
    }

    // Steps until the scene waits for a swipe or the game is over; returns
    // the frames it took.
    int settle(int limit = 600) {
        int frames = 0;
        while (colour->status != SceneColor::UpdateTouch &&
               colour->status != SceneColor::Gameover && frames < limit) {
            step(1);
            ++frames;
        }
        return frames;
    }

    SceneColor* startDealt(int best = -1) {
        start(best);
        settle();
        return colour;
    }

    // The whole 8 x 8 grid, top row (7) first: '.' empty, '0'..'3' a colour.
    // The board and the cells both take it; the corners stay empty.
    void setGrid(const std::vector<std::string>& rows) {
        colour->board = colourGrid(rows);
        for (int x = 0; x < 8; ++x) {
            for (int y = 0; y < 8; ++y) {
                colour->arrItems.at(x, y)->setTypeItem(colour->board.at(x, y));
                colour->arrItems.at(x, y)->setPosition(colour->arrItems.centre(x, y));
            }
        }
    }

    // A finger down at kFinger, one move by (dx, dy), up there.
    void swipe(float dx, float dy, int id = 0) {
        touchDown(kFinger, id);
        touchMove({kFinger.x + dx, kFinger.y + dy}, id);
        touchUp({kFinger.x + dx, kFinger.y + dy}, id);
    }

    std::vector<std::string> gridRows() const { return rowsOf(colour->board); }
    std::string mismatch() const { return findMismatch(colour->arrItems, colour->board); }

    // The floating labels now on the scene.
    std::vector<std::string> floatingLabels() const {
        std::vector<std::string> found;
        for (const auto& child : colour->getChildren()) {
            if (auto* label = dynamic_cast<engine::Label*>(child.get());
                label && label->getString().rfind("+", 0) == 0) {
                found.push_back(label->getString());
            }
        }
        return found;
    }

    SceneColor* colour = nullptr;
};

inline constexpr const char* kSoundBack = "sound raw/sound_back.mp3";

} // namespace testsupport
