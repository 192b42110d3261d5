/*
 * Keeps live work in entries_, sorted, and takes new work in through pending_. Outside a pass,
 * add() and the unschedule methods call merge() at once; during a pass updating_ holds it back, so
 * entries_ neither grows, shrinks nor moves under the loop in update(). Removal only clears an
 * entry's alive flag, and merge() erases it later.
 */
#include "engine/core/Scheduler.h"

#include "engine/action/ActionManager.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

void Scheduler::scheduleUpdate(Node* target, int priority) {
    // An update already scheduled keeps its old priority and place; the new priority is ignored.
    if (!isScheduled("", target)) {
        add({target, "", nullptr, priority, nextOrder_++, true});
    }
}

void Scheduler::schedule(Callback callback, Node* target, const std::string& key, int priority) {
    // Replacing gives the entry a new order, so it moves behind others of its priority.
    unschedule(key, target);
    add({target, key, std::move(callback), priority, nextOrder_++, true});
}

void Scheduler::add(Entry entry) {
    pending_.push_back(std::move(entry));
    if (!updating_) {
        merge();
    }
}

void Scheduler::unschedule(const std::string& key, Node* target) {
    // Both lists are searched, since an entry added during this pass is still in pending_.
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.alive && e.target == target && e.key == key) {
                e.alive = false;
                needsCompact_ = true;
            }
        }
    }
    if (!updating_) {
        merge();
    }
}

void Scheduler::unscheduleUpdate(Node* target) {
    unschedule("", target);
}

void Scheduler::unscheduleAllForTarget(Node* target) {
    for (auto* list : {&entries_, &pending_}) {
        for (Entry& e : *list) {
            if (e.alive && e.target == target) {
                e.alive = false;
                needsCompact_ = true;
            }
        }
    }
    if (!updating_) {
        merge();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Node* target) const {
    for (const auto* list : {&entries_, &pending_}) {
        for (const Entry& e : *list) {
            if (e.alive && e.target == target && e.key == key) {
                return true;
            }
        }
    }
    return false;
}

void Scheduler::update(float dt) {
    // Runs before updating_ is set, so work scheduled from here is merged at once and can run in
    // this same pass.
    actions_.update(dt);
    updating_ = true;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        // alive comes first, so the target of a removed entry is not touched, even if the node is
        // gone.
        if (!e.alive || !e.target->isRunning() || e.target->isHeldInTree()) {
            continue;
        }
        if (e.callback) {
            // A copy: the call-back may unschedule (and so release) itself.
            Callback cb = e.callback;
            cb(dt);
        } else {
            e.target->update(dt);
        }
    }
    updating_ = false;
    merge();
}

void Scheduler::merge() {
    if (needsCompact_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
        std::erase_if(pending_, [](const Entry& e) { return !e.alive; });
        needsCompact_ = false;
    }
    if (pending_.empty()) {
        return;
    }
    for (Entry& e : pending_) {
        entries_.push_back(std::move(e));
    }
    pending_.clear();
    // For example, priority 0 with order 3, then priority -1 with order 7, run as -1, 0; equal
    // priorities fall back to order.
    std::stable_sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
    });
}

} // namespace engine
