// A cell of the 10 x 10 pop board: a sprite made once per board place and
// kept for the scene's life. It shows the scene's board value: visible
// exactly while its place is occupied, with the picture of its colour index
// (0..5). While a group pops, its node tag holds its depth in the group (0
// for the tapped cell), -1 otherwise. A popped cell hides at once and plays
// its seven-frame pop animation on a sprite of its own, which the scene
// (`nodeParent`) owns and the cell removes at the end. Positions are design
// pixels, origin bottom-left.
#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Node;
} // namespace engine

class ObjectItemPop : public engine::Sprite {
public:
    static constexpr int kColours = 6;
    static constexpr int kPopFrames = 7;
    // [colour]: "pop/1.png" ... "pop/6.png".
    static const char* const fileItemPop[kColours];
    // The pop animation in playing order: "par/1.png" ... "par/7.png".
    static const char* const arrFilePopDead[kPopFrames];

    // A hidden cell of colour 0 added to `parent` at z-order 2.
    static ObjectItemPop* create(engine::Node* parent);
    ObjectItemPop();
    ~ObjectItemPop() override;

    // Shows the cell with colour `t`, stopping whatever it was doing.
    void setTypeItem(int t);
    // Colour `t`, placed at `from`, sliding to `to` over 0.2 s.
    void setTypeWithMove(int t, engine::Vec2 from, engine::Vec2 to);
    // The same after a wait of d x 0.015 s, ending in a 0.3 s wobble.
    void setTypeWithMoveDelay(int t, engine::Vec2 from, engine::Vec2 to, float d);
    // Hides the cell and starts its pop animation where it stands, unless
    // one is still playing (the cell then only hides).
    void callDead();
    // One step of the pop animation: at most one frame a call, each shown
    // for 0.06 s. The scene calls it every frame.
    void updateSchedule(float dt);

    int indexColor = 0;
    bool isVisit = false;
    engine::Node* nodeParent = nullptr;
    int indexDead = 0;
    float timeDead = 0.0f;
    engine::Sprite* spriteDead = nullptr;
};
