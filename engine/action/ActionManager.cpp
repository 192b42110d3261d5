/*
 * Keeps running actions in entries_ and steps them in index order. Removal only clears an entry's
 * alive flag and stops its action; compact() later frees the dead entries and appends what waits
 * in pending_. Lookups and counts search both lists and skip dead entries, so a removed action
 * disappears from them at once, though its memory may last until the next compact().
 */
#include "engine/action/ActionManager.h"

#include "engine/action/Action.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

// Defined here because destroying the entries needs the complete Action type, which the header
// only forward-declares.
ActionManager::~ActionManager() = default;

Action* ActionManager::addAction(std::unique_ptr<Action> action, Node* target) {
    if (!action || !target) {
        return nullptr;
    }
    Action* raw = action.get();
    // Starts at once, even during a pass; only the first step waits.
    raw->startWithTarget(target);
    (updating_ ? pending_ : entries_).push_back({target, std::move(action), true});
    return raw;
}

// Compares addresses only, so a pointer no longer listed is ignored.
void ActionManager::removeAction(Action* action) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.alive && e.action.get() == action) {
                e.alive = false;
                needsCompact_ = true;
                action->stop();
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    // Every entry is marked first and stopped after, so a stop sees the
    // whole set already dead.
    std::vector<Action*> stopped;
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.alive && e.target == target) {
                e.alive = false;
                needsCompact_ = true;
                stopped.push_back(e.action.get());
            }
        }
    }
    for (Action* action : stopped) {
        action->stop();
    }
    // Compacting during a pass could free the action being stepped and shift entries under
    // update()'s index.
    if (!updating_) {
        compact();
    }
}

// Removes one match per call: with two actions tagged 7 on the target, the second stays.
// INVALID_TAG matches untagged actions.
void ActionManager::removeActionByTag(int tag, Node* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.alive && e.target == target && e.action->getTag() == tag) {
                e.alive = false;
                needsCompact_ = true;
                e.action->stop();
                return;
            }
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            if (e.alive && e.target == target && e.action->getTag() == tag) {
                return e.action.get();
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    size_t n = 0;
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            n += (e.alive && e.target == target) ? 1 : 0;
        }
    }
    return n;
}

size_t ActionManager::getActionCount() const {
    size_t n = 0;
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            n += e.alive ? 1 : 0;
        }
    }
    return n;
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Indexing, not iterators: nothing is erased during the pass, and new
    // actions go to pending_, so entries_ keeps its size and addresses.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // The alive test comes first because a dead entry's target may already be destroyed.
        if (!e.alive || !e.target->isRunning() || e.target->isHeldInTree()) {
            continue;
        }
        e.action->step(dt);
        // The step may have removed this action, which is then already stopped.
        if (e.alive && e.action->isDone()) {
            e.alive = false;
            needsCompact_ = true;
            e.action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (needsCompact_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        std::erase_if(pending_, [](const Entry& e) { return !e.alive; });
        needsCompact_ = false;
    }
    // Appending after the sweep keeps start order.
    for (Entry& e : pending_) {
        entries_.push_back(std::move(e));
    }
    pending_.clear();
}

} // namespace engine
