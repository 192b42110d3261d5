// The keys of a board played by gestures (colour's swipes, jewel's shifts,
// drops and taps): each bound key is one whole gesture of the keyboard's
// finger, made at once from a point of the board: down there, a move by the
// key's travel, up where the move ended; a key with no travel is a tap. The
// board shows no cursor.
#pragma once

#include "engine/base/Vec2.h"
#include "frame/BoardKeys.h"

#include <vector>

class GestureKeys : public BoardKeys {
public:
    // `from`: where every gesture starts, in design pixels.
    explicit GestureKeys(engine::Vec2 from) : from_(from) {}

    void bind(engine::KeyPress press, engine::Vec2 travel);

    bool press(const engine::KeyPress& press, bool shown, KeyboardLayer& keys) override;

private:
    struct Gesture {
        engine::KeyPress press;
        engine::Vec2 travel;
    };

    engine::Vec2 from_;
    std::vector<Gesture> gestures_;
};
