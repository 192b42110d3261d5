/*
 * Owns the listeners and routes touches and keys to them. The start of a touch is offered from the
 * topmost node down, and the listeners that claim it are kept in a table under its id; moves and
 * the end go straight to them with no new search. Keys pick their listeners afresh each time.
 * Handlers may remove listeners while they run, so removal only clears a flag, and the object is
 * freed once the outermost delivery is over.
 */
#include "engine/core/EventDispatcher.h"

#include "engine/core/Director.h"
#include "engine/core/Touch.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

// Numbers every node of the tree in drawing order, as Node::visit walks it.
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // The split below stops at the first child whose z order is not negative, so it needs the
    // negative ones in front. Childless children at -1, 0 and 2 give 0 to the first, 1 to this
    // node, then 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i].get(), order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i].get(), order, next);
    }
}

} // namespace

EventDispatcher::EventDispatcher() = default;
EventDispatcher::~EventDispatcher() = default;

void EventDispatcher::addListener(std::unique_ptr<EventListener> listener, Node* node) {
    listener->node_ = node;
    listener->registered_ = true;
    listeners_.push_back(std::move(listener));
}

// Drops the listener from the claimers too, since those raw pointers would outlive the purged
// object. A delivery under way holds its own copy and relies on the cleared flag.
void EventDispatcher::removeEventListener(EventListener* listener) {
    for (auto& l : listeners_) {
        if (l.get() == listener) {
            l->registered_ = false;
        }
    }
    for (auto& [id, t] : touches_) {
        std::erase(t.claimers, listener);
    }
    purgeRemoved();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    for (auto& l : listeners_) {
        if (l->node_ == node && l->registered_) {
            l->registered_ = false;
            for (auto& [id, t] : touches_) {
                std::erase(t.claimers, l.get());
            }
        }
    }
    purgeRemoved();
}

void EventDispatcher::purgeRemoved() {
    // A count, not a flag, because handlers can start deliveries of their own: an inner one takes
    // it from 2 to 1 and frees nothing the outer loop still points to.
    if (dispatching_ == 0) {
        std::erase_if(listeners_, [](const auto& l) { return !l->registered_; });
    }
}

bool EventDispatcher::isDeliverable(const EventListener* l) const {
    return l->registered_ && l->enabled_ && l->node_ && l->node_->isRunning() &&
           !l->node_->isHeldInTree();
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::touchListenersTopFirst() const {
    std::vector<EventListenerTouchOneByOne*> out;
    for (const auto& l : listeners_) {
        if (l->getType() == EventListener::Type::TouchOneByOne && isDeliverable(l.get()) &&
            l->node_->isVisibleInTree()) {
            out.push_back(static_cast<EventListenerTouchOneByOne*>(l.get()));
        }
    }
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene || out.empty()) {
        return out;
    }
    std::unordered_map<const Node*, int> order;
    int next = 0;
    numberInDrawOrder(scene, order, next);
    auto rank = [&](const EventListenerTouchOneByOne* l) {
        // Nodes outside the running scene have no number and rank -1, below the scene's lowest 0,
        // so they are asked last.
        auto it = order.find(l->node_);
        return it == order.end() ? -1 : it->second;
    };
    // Stable: two listeners on one node keep the order they were added in.
    std::stable_sort(out.begin(), out.end(), [&](auto* a, auto* b) { return rank(a) > rank(b); });
    return out;
}

void EventDispatcher::dispatchTouchBegan(int id, Vec2 location, TouchSource source) {
    if (touches_.count(id)) {
        // A down for a finger that is already down: end the old touch first.
        dispatchTouchCancelled(id, location);
    }
    // Held here until the listeners have answered, so that nothing they do
    // to the table of touches can release it under them.
    auto touch = std::make_unique<Touch>(id, location, source);
    std::vector<EventListenerTouchOneByOne*> claimers;
    ++dispatching_;
    for (EventListenerTouchOneByOne* l : touchListenersTopFirst()) {
        // Asked again for each: a listener above may have hidden or removed
        // this one's node while it answered.
        if (!isDeliverable(l) || !l->node_->isVisibleInTree() || !l->onTouchBegan) {
            continue;
        }
        // Swallowing counts only with a claim. If A claims without swallowing and B below it
        // claims and swallows, both are kept and nothing under B hears the touch.
        if (l->onTouchBegan(touch.get())) {
            claimers.push_back(l);
            if (l->isSwallowTouches()) {
                break;
            }
        }
    }
    --dispatching_;
    // A claimer removed during the loop was not in the table yet, so the removal could not reach
    // it there; it must go before the purge frees it.
    std::erase_if(claimers, [](auto* l) { return !l->registered_; });
    if (!claimers.empty()) {
        touches_[id] = ActiveTouch{std::move(touch), std::move(claimers)};
    }
    purgeRemoved();
}

void EventDispatcher::dispatchTouchMoved(int id, Vec2 location) {
    deliver(id, location, Phase::Moved);
}

void EventDispatcher::dispatchTouchEnded(int id, Vec2 location) {
    deliver(id, location, Phase::Ended);
}

void EventDispatcher::dispatchTouchCancelled(int id, Vec2 location) {
    deliver(id, location, Phase::Cancelled);
}

void EventDispatcher::deliver(int id, Vec2 location, Phase phase) {
    auto it = touches_.find(id);
    if (it == touches_.end() || !it->second.touch) {
        // Unclaimed, or this very touch is being delivered further up the stack.
        return;
    }
    // The touch leaves the table before the call-backs run, so a handler that
    // starts a new touch with the same id cannot disturb this one.
    std::unique_ptr<Touch> touch = std::move(it->second.touch);
    std::vector<EventListenerTouchOneByOne*> claimers = it->second.claimers;
    if (phase == Phase::Moved) {
        // A null touch marks the entry as in delivery: nested calls for this id return early,
        // while the claimers stay for the next move.
        it->second.touch = nullptr;
    } else {
        touches_.erase(it);
    }
    touch->moveTo(location);
    ++dispatching_;
    for (EventListenerTouchOneByOne* l : claimers) {
        // Looser than at the start: a claimer since disabled, held or hidden still gets its moves
        // and end.
        if (!l->registered_ || !l->node_ || !l->node_->isRunning()) {
            continue;
        }
        auto& handler = phase == Phase::Moved   ? l->onTouchMoved
                        : phase == Phase::Ended ? l->onTouchEnded
                                                : l->onTouchCancelled;
        if (handler) {
            handler(touch.get());
        }
    }
    --dispatching_;
    if (phase == Phase::Moved) {
        // Looked up again since a handler may have begun a new touch with this id, which must stay
        // in the entry, or also ended it, which leaves no entry.
        auto again = touches_.find(id);
        if (again != touches_.end() && !again->second.touch) {
            again->second.touch = std::move(touch);
        }
    }
    purgeRemoved();
}

bool EventDispatcher::hearsKeys(const EventListener* l) const {
    if (!isDeliverable(l)) {
        return false;
    }
    // Walks up from the listener's node. Meeting the focus ends the loop with true; passing the
    // root makes n null, which gives false. With no focus the loop never starts.
    for (const Node* n = l->node_; keyboardFocus_ && n != keyboardFocus_; n = n->getParent()) {
        if (!n) {
            return false;
        }
    }
    return true;
}

std::vector<EventListenerKeyboard*> EventDispatcher::keyboardListeners() const {
    std::vector<EventListenerKeyboard*> targets;
    for (const auto& l : listeners_) {
        if (l->getType() == EventListener::Type::Keyboard && hearsKeys(l.get())) {
            targets.push_back(static_cast<EventListenerKeyboard*>(l.get()));
        }
    }
    return targets;
}

void EventDispatcher::dispatchKeyReleased(KeyCode key) {
    // A snapshot, so a handler that adds listeners cannot upset the loop. Each is tested again
    // below because an earlier handler may have moved the focus.
    std::vector<EventListenerKeyboard*> targets = keyboardListeners();
    ++dispatching_;
    for (EventListenerKeyboard* l : targets) {
        if (hearsKeys(l) && l->onKeyReleased) {
            l->onKeyReleased(key);
        }
    }
    --dispatching_;
    purgeRemoved();
}

void EventDispatcher::dispatchKeyPressed(const KeyPress& press) {
    std::vector<EventListenerKeyboard*> targets = keyboardListeners();
    ++dispatching_;
    for (EventListenerKeyboard* l : targets) {
        if (hearsKeys(l) && l->onKeyPressed) {
            l->onKeyPressed(press);
        }
    }
    --dispatching_;
    purgeRemoved();
}

void EventDispatcher::cancelAllTouches() {
    // Ids are copied first because a cancel erases from the table.
    std::vector<std::pair<int, Vec2>> ids;
    for (const auto& [id, t] : touches_) {
        ids.emplace_back(id, t.touch ? t.touch->getLocation() : Vec2());
    }
    for (const auto& [id, loc] : ids) {
        dispatchTouchCancelled(id, loc);
    }
}

} // namespace engine
