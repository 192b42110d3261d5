// Runs every action of every node, in the order the actions were started.
// Actions started during a pass wait for the next one; actions stopped during
// a pass (also the one being stepped) are kept alive until the pass ends, so
// call-backs may stop actions, remove nodes or start new actions freely.
// Actions of nodes that are not running (off stage) or held (Node::setHeld)
// are held, not stepped.
// An action gets stop() once: when it is done, or when it is removed early.
#pragma once

#include <memory>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    Action* addAction(std::unique_ptr<Action> action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    size_t getActionCount() const;

    void update(float dt);

private:
    struct Entry {
        Node* target;
        std::unique_ptr<Action> action;
        bool alive;
    };
    void compact();

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    bool updating_ = false;
    bool needsCompact_ = false;
};

} // namespace engine
