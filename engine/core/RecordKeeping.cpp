/*
 * Holds one guard and one failure text for the whole program: refusal() asks the guard afresh on
 * each call, while notice() returns what noteLost() or noteKept() last left.
 */
#include "engine/core/RecordKeeping.h"

namespace engine {

namespace {

RecordKeeping::Guard guard;
std::string lost;

} // namespace

void RecordKeeping::setGuard(Guard g) {
    guard = std::move(g);
}

std::string RecordKeeping::refusal() {
    return guard ? guard() : std::string();
}

void RecordKeeping::noteLost(const std::string& why) {
    // An empty text means kept, so a failure without a reason gets a stock one.
    lost = why.empty() ? "the records cannot be written" : why;
}

void RecordKeeping::noteKept() {
    lost.clear();
}

const std::string& RecordKeeping::notice() {
    return lost;
}

} // namespace engine
