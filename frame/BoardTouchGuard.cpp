/*
 * Stands between the scene's input and the board's handlers, keeping the ids of the touches the
 * board has claimed. A touch enters the set when claimed and leaves it on its end or cancel, so
 * the board hears one of the two, not both.
 */
#include "frame/BoardTouchGuard.h"

#include "engine/core/Touch.h"

BoardTouchGuard::BoardTouchGuard(std::function<bool()> veilUp, Handlers board)
    : veilUp_(std::move(veilUp)), board_(std::move(board)) {}

SceneInput::Handlers BoardTouchGuard::wrap(std::function<void(engine::KeyCode)> keyReleased) {
    SceneInput::Handlers handlers;
    handlers.keyReleased = std::move(keyReleased);
    handlers.touchBegan = [this](engine::Touch* t) { return began(t); };
    handlers.touchMoved = [this](engine::Touch* t) { moved(t); };
    handlers.touchEnded = [this](engine::Touch* t) { ended(t); };
    return handlers;
}

bool BoardTouchGuard::began(engine::Touch* touch) {
    if (veilUp_()) {
        return board_.veilBegan ? board_.veilBegan(touch) : false;
    }
    bool claimed = board_.began ? board_.began(touch) : false;
    if (claimed) {
        onBoard_.insert(touch->getId());
    }
    return claimed;
}

// The ids are moved to a local set because cancel erases from onBoard_, which would upset a loop
// running over it.
void BoardTouchGuard::cancelAll() {
    std::set<int> ids = std::move(onBoard_);
    onBoard_.clear();
    for (int id : ids) {
        cancel(id);
    }
}

void BoardTouchGuard::cancel(int id) {
    onBoard_.erase(id);
    if (board_.cancelled) {
        board_.cancelled(id);
    }
}

// More than a test: finding the veil up, it cancels the touch, so later events for that id stop at
// the first check.
bool BoardTouchGuard::passes(const engine::Touch* touch) {
    if (!onBoard_.contains(touch->getId())) {
        return false;
    }
    // The veil came without telling the guard.
    if (veilUp_()) {
        cancel(touch->getId());
        return false;
    }
    return true;
}

void BoardTouchGuard::moved(engine::Touch* touch) {
    if (passes(touch) && board_.moved) {
        board_.moved(touch);
    }
}

void BoardTouchGuard::ended(engine::Touch* touch) {
    if (!passes(touch)) {
        return;
    }
    // Forgotten before the handler runs, so a cancelAll made from inside it cannot cancel this
    // touch too.
    onBoard_.erase(touch->getId());
    if (board_.ended) {
        board_.ended(touch);
    }
}
