// Calls per-frame work: first the ActionManager, then every scheduled update
// in order of priority (lower first) and, within one priority, in the order
// it was scheduled. Entries added during a pass start on the next frame;
// entries removed during a pass are skipped from that moment. Updates of
// nodes that are not running, or held (Node::setHeld), are held.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionManager;
class Node;

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    explicit Scheduler(ActionManager& actions) : actions_(actions) {}

    // Calls target->update(dt) every frame.
    void scheduleUpdate(Node* target, int priority = 0);
    // Calls `callback` every frame while target runs; one per (target, key).
    void schedule(Callback callback, Node* target, const std::string& key, int priority = 0);
    void unschedule(const std::string& key, Node* target);
    void unscheduleUpdate(Node* target);
    void unscheduleAllForTarget(Node* target);
    bool isScheduled(const std::string& key, const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::string key; // empty for the node's own update()
        Callback callback;
        int priority;
        uint64_t order;
        bool alive;
    };
    void add(Entry entry);
    void merge();

    ActionManager& actions_;
    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    uint64_t nextOrder_ = 0;
    bool updating_ = false;
    bool needsCompact_ = false;
};

} // namespace engine
