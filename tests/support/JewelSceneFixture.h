// A jewel scene running in-process on a fresh engine: the game world of
// GameTestFixture (a store of its own, a silent host, the journal on) with
// mode 6 stored and the random generator back at its start state, so the
// pieces are the ones a fresh process deals. Helpers lay out the well from a
// text table (top row first; '.' empty, '0'..'5' a jewel), put the falling
// piece where a test wants it and run frames until a state is reached.
#pragma once

#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "modes/jewel/ObjectJewel.h"
#include "modes/jewel/ObjectJewelMove.h"
#include "modes/jewel/SceneJewelry.h"
#include "modes/kit/CellBoardDump.h"
#include "support/GameTestFixture.h"
#include "support/GridText.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

class JewelSceneFixture : public GameTestFixture {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    // The generator's state before any draw: a process that never seeds
    // starts here.
    static void resetRandom() {
        unsigned short start[3] = {0, 0, 0};
        seed48(start);
    }

    SceneJewelry* start(int storedBest = -1) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setIntegerForKey("bbb", 6);
        if (storedBest >= 0) {
            store->setIntegerForKey("aaa6", storedBest);
        }
        store->flush();
        resetRandom();
        director()->replaceScene(SceneJewelry::createScene());
        director()->applyPendingScene();
        jewel = dynamic_cast<SceneJewelry*>(scene()->getMainLayer());
        events();
        return jewel;
    }

    // The well from its bottom rows up (the first line is the highest row
    // given); rows above them are empty. The value and the cells both.
    void setWell(std::vector<std::string> rows) {
        while (rows.size() < 12) {
            rows.insert(rows.begin(), "........");
        }
        ColourGrid grid = colourGrid(rows);
        for (int c = 0; c < 8; ++c) {
            for (int r = 0; r < 12; ++r) {
                jewel->wellColours.at(c, r) = grid.at(c, r);
                jewel->arrItems.at(c, r)->setType(grid.at(c, r));
            }
        }
    }

    // The well's value as rows, top row (11) first.
    std::vector<std::string> well() const { return rowsOf(jewel->wellColours); }

    // "" while every cell shows the well's value.
    std::string mismatch() const { return findMismatch(jewel->arrItems, jewel->wellColours); }

    // The falling piece at `middle` with these colours, bottom first.
    void setPiece(BoardPoint middle, PieceColours colours) {
        jewel->jewelMove->loadNewJewel(colours);
        jewel->setLocationObjectMove(middle);
    }
    BoardPoint piece() const { return jewel->jewelMove->pointMove; }

    // Steps frames until `done` holds, at most `limit`; the frames run.
    int stepUntil(const std::function<bool()>& done, int limit = 2000) {
        int frames = 0;
        while (!done() && frames < limit) {
            step(1);
            ++frames;
        }
        return frames;
    }
    int stepUntilStatus(int status, int limit = 2000) {
        return stepUntil([&] { return jewel->status == status; }, limit);
    }

    // Steps until the piece put down by setPiece (anywhere but where pieces
    // enter) has landed: a match pass has begun, or the next piece entered.
    int stepUntilLanded(int limit = 2000) {
        return stepUntil(
            [&] {
                return jewel->status != SceneJewelry::statusTouch ||
                       piece() == SceneJewelry::pointEnter;
            },
            limit);
    }

    // The floating "+N" texts the scene holds now, oldest first.
    std::vector<std::string> floatingTexts() const {
        std::vector<std::string> texts;
        for (const auto& child : jewel->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child.get());
            if (label && label->getString().rfind("+", 0) == 0) {
                texts.push_back(label->getString());
            }
        }
        return texts;
    }

    std::vector<std::string> sounds() { return events({"sound"}); }

    SceneJewelry* jewel = nullptr;
};

inline const std::string kBack = "sound raw/sound_back.mp3";
inline std::string combo(int n) {
    return "sound raw/sound_combo" + std::to_string(n) + ".mp3";
}

} // namespace testsupport
