/*
 * The inherited clock does all the waiting; a clone needs only the duration, already clamped to
 * zero or more.
 */
#include "engine/action/DelayTime.h"

namespace engine {

std::unique_ptr<DelayTime> DelayTime::create(float duration) {
    return std::make_unique<DelayTime>(duration);
}

DelayTime::DelayTime(float duration) : ActionInterval(duration) {}

std::unique_ptr<Action> DelayTime::clone() const {
    return create(duration_);
}

} // namespace engine
