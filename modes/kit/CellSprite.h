// What every board cell's sprite shares, whatever its mode: its colour index
// and picture table, how it is made (hidden, on the scene that owns it), how
// it shows a colour or slides to its place, and the seven-frame burst a cell
// leaves where it goes (pop, jewel, block). A mode's cell derives from it
// with its look as data and keeps its own names for these as thin calls.
// The cells only show the scene's board value; CellBoardDump.h checks them
// against it through `indexColor` and isVisible() and dumps each with
// dumpCell().
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace engine {
class Node;
} // namespace engine

namespace cellpictures {

// The six balls by colour: pop's cells, line's balls, lights' lit cell.
inline constexpr const char* kBalls[6] = {
    "pop/1.png", "pop/2.png", "pop/3.png", "pop/4.png", "pop/5.png", "pop/6.png",
};

// The burst's frames in playing order.
inline constexpr const char* kBurst[7] = {
    "par/1.png", "par/2.png", "par/3.png", "par/4.png", "par/5.png", "par/6.png", "par/7.png",
};

} // namespace cellpictures

class CellSprite : public engine::Sprite {
public:
    // A mode's cells, as data: a constant of the mode's, which outlives
    // every cell that refers to it.
    struct Look {
        // [colour]: the picture a colour shows, for `colours` colours.
        const char* const* pictures;
        int colours;
        // The cell's z-order in its parent.
        int z;
        // setTypeWithMove's slide.
        float slideSeconds = 0.0f;
        // Whether showing a colour stops the cell's running moves first.
        bool typeStopsMoves = false;
    };

    explicit CellSprite(const Look& look) : look_(look) {}

    // Shows colour `t` (its picture, visible) or, for a negative `t`, hides
    // the cell; either way `t` is its colour from then on.
    virtual void setType(int t);
    // setType(t), then placed at `from` and sliding to `to`.
    void setTypeWithMove(int t, engine::Vec2 from, engine::Vec2 to);
    // Steps the burst: a frame each 0.06 s, at most one frame a call, gone
    // after the seventh. The scene calls it every frame it runs, so a burst stands
    // still while its scene does.
    void updateSchedule(float dt);
    // The cell in the scene's dump: {"indexColor", "visible"}, and what a
    // mode's cell adds of its own.
    virtual void dumpCell(nlohmann::json& entry) const;

    int indexColor = 0;
    // The node the cell's bursts go on; the cell's own parent.
    engine::Node* nodeParent = nullptr;
    // The burst: its sprite (null while none plays), frame and gathered time.
    int indexDead = 0;
    float timeDead = 0.0f;
    engine::Sprite* spriteDead = nullptr;

protected:
    // A hidden Cell of colour `colour` showing `picture`, added to `parent`
    // at the look's z-order; `parent` takes it and is its nodeParent.
    template <class Cell>
    static Cell* addHidden(engine::Node* parent, int colour, const char* picture) {
        auto cell = std::make_unique<Cell>();
        const int z = cell->look_.z;
        cell->indexColor = colour;
        cell->setTexture(picture);
        cell->setVisible(false);
        cell->nodeParent = parent;
        return parent->addChild(std::move(cell), z);
    }

    const char* pictureOf(int colour) const { return look_.pictures[colour]; }
    // Starts the burst on nodeParent where the cell stands, unless one plays.
    void startBurst();

private:
    const Look& look_;
};
