// The line at the top of the screen that tells the player their records are
// not being saved (RecordKeeping says why: a full or read-only disk, a store
// they may not read ...), for as long as that lasts. The menu and every mode
// scene attach one to their KeyboardLayer, which every scene has and which
// is drawn above everything; it checks each frame and draws nothing while
// the records are kept. The driver's dump shows the same state as `records`.
#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Label;
} // namespace engine

class RecordsNotice : public engine::Node {
public:
    // Adds a new notice to `parent`, which owns it.
    static RecordsNotice* attach(engine::Node& parent);
    RecordsNotice();

    void update(float dt) override;
    bool isShown() const { return label_ != nullptr; }

private:
    engine::Label* label_ = nullptr;
};
