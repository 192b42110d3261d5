/*
 * Plays a bound key as one complete finger gesture, all within a single press() call. If a key is
 * bound twice, the first binding wins.
 */
#include "frame/GestureKeys.h"

#include "frame/KeyboardLayer.h"

void GestureKeys::bind(engine::KeyPress press, engine::Vec2 travel) {
    gestures_.push_back({press, travel});
}

bool GestureKeys::press(const engine::KeyPress& press, bool /*shown*/, KeyboardLayer& keys) {
    for (const Gesture& gesture : gestures_) {
        if (gesture.press != press) {
            continue;
        }
        engine::Vec2 to = from_ + gesture.travel;
        keys.fingerDown(from_);
        // Without travel no move is sent.
        if (to != from_) {
            keys.fingerMove(to);
        }
        keys.fingerUp(to);
        return true;
    }
    return false;
}
