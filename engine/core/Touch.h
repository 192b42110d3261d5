// One finger (or the mouse) on the screen, located in design pixels with the
// origin at the bottom-left. The id stays the same from down to up. A touch
// knows what made it: a finger (also the driver's and the keyboard's touches,
// unless they say otherwise) or a mouse, which hides nothing under it.
#pragma once

#include "engine/base/Vec2.h"

namespace engine {

enum class TouchSource { Finger, Mouse };

class Touch {
public:
    Touch(int id, Vec2 location, TouchSource source = TouchSource::Finger)
        : id_(id), source_(source), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    TouchSource getSource() const { return source_; }
    bool isMouse() const { return source_ == TouchSource::Mouse; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }

    void moveTo(Vec2 location) {
        previous_ = location_;
        location_ = location;
    }

private:
    int id_;
    TouchSource source_;
    Vec2 start_;
    Vec2 previous_;
    Vec2 location_;
};

} // namespace engine
