/*
 * Keeps the scene tree and turns it into draw calls, transforms and a JSON dump. Adding and
 * removing go through attachChild() and takeChild(), which keep ownership, parent link and running
 * state in step. Setters only mark cached state as stale: the transform is rebuilt when next asked
 * for, the child order when the tree is next visited or described. visit() carries transform and
 * opacity down the tree, while the query methods walk up the parent links instead. Actions,
 * updates and event listeners are held by the Director's managers under the node's address, so the
 * destructor has to withdraw them.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Touch.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <nlohmann/json.hpp>
#include <numbers>
#include <typeinfo>

namespace engine {

std::unique_ptr<Node> Node::create() {
    return std::make_unique<Node>();
}

Node::Node() : orderOfArrival_(nextArrival()) {}

Node::~Node() {
    Director* d = Director::getInstance();
    d->getActionManager()->removeAllActionsFromTarget(this);
    d->getScheduler()->unscheduleAllForTarget(this);
    d->getEventDispatcher()->removeEventListenersForTarget(this);
    // The children are destroyed after this body, with the list that owns them; cutting the link
    // first keeps their destructors from reaching a half-destroyed parent.
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

// Numbers are never handed out twice, so z-order plus arrival is a total order and the unstable
// std::sort still gives one fixed result.
uint64_t Node::nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

std::string Node::getClassName() const {
    // Node is polymorphic, so typeid sees the derived class: a name such as engine::LayerColor
    // comes out as LayerColor.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = (status == 0 && demangled) ? demangled : mangled;
    // __cxa_demangle allocates its result with malloc; the text has been copied by now, and
    // freeing null is harmless.
    std::free(demangled);
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// --- the tree ---

void Node::attachChild(std::unique_ptr<Node> child, int z, int tag) {
    if (!child || child->parent_) {
        return;
    }
    Node* raw = child.get();
    raw->parent_ = this;
    raw->localZ_ = z;
    raw->tag_ = tag;
    raw->orderOfArrival_ = nextArrival();
    children_.push_back(std::move(child));
    childrenDirty_ = true;
    // Under a parent that is off stage the child just waits; the parent's own onEnter() will enter
    // it.
    if (running_) {
        raw->onEnter();
    }
}

// Matches by address only, so null or a node that is not a direct child yields null and changes
// nothing.
std::unique_ptr<Node> Node::takeChild(Node* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const auto& c) { return c.get() == child; });
    if (it == children_.end()) {
        return nullptr;
    }
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    // By now the child is out of the list but still has its parent link, so its onExit() can use
    // getParent() yet is no longer found among the children.
    if (owned->running_) {
        owned->onExit();
    }
    owned->parent_ = nullptr;
    return owned;
}

void Node::removeChild(Node* child, bool cleanup) {
    std::unique_ptr<Node> owned = takeChild(child);
    if (!owned) {
        return;
    }
    // Comes after onExit(), so actions or updates started there are stopped too. Without cleanup
    // they stay registered until the node is destroyed.
    if (cleanup) {
        owned->cleanup();
    }
    Director::getInstance()->deferRelease(std::move(owned));
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // Back to front, so each removal is a pop and exit call-backs see a tree
    // that only shrinks.
    while (!children_.empty()) {
        removeChild(children_.back().get(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) {
        parent_->removeChild(this, cleanup);
    }
}

// No cleanup and no deferred release: actions and updates stay registered, and the node can be
// added to another parent because its link is cleared.
std::unique_ptr<Node> Node::detachChild(Node* child) {
    return takeChild(child);
}

// Searches direct children only. If several share the tag, the first in the current list order
// wins, and a sort can change which one that is.
Node* Node::getChildByTag(int tag) const {
    for (const auto& c : children_) {
        if (c->tag_ == tag) {
            return c.get();
        }
    }
    return nullptr;
}

void Node::sortAllChildren() {
    if (!childrenDirty_) {
        return;
    }
    std::sort(children_.begin(), children_.end(), [](const auto& a, const auto& b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_
                                        : a->orderOfArrival_ < b->orderOfArrival_;
    });
    childrenDirty_ = false;
}

// --- properties ---

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformDirty_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    transformDirty_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformDirty_ = true;
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    transformDirty_ = true;
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    transformDirty_ = true;
}

uint8_t Node::getDisplayedOpacity() const {
    // From the root down, rounding at each step as visit() does, so the value
    // is the one the draw list gets.
    return static_cast<uint8_t>(opacity_ * inheritedOpacity() / 255);
}

// A parent that does not cascade is skipped and hands on what it received itself: under an opaque
// root, a panel of opacity 100 with cascading off still gives its children 255.
int Node::inheritedOpacity() const {
    if (!parent_) {
        return 255;
    }
    return parent_->cascadeOpacity_ ? parent_->getDisplayedOpacity() : parent_->inheritedOpacity();
}

bool Node::isHeldInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->held_) {
            return true;
        }
    }
    return false;
}

bool Node::isVisibleInTree() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) {
            return false;
        }
    }
    return true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) {
        return;
    }
    localZ_ = z;
    // A re-ordered node goes after its new z-order peers, like a fresh child.
    orderOfArrival_ = nextArrival();
    if (parent_) {
        parent_->childrenDirty_ = true;
    }
}

// --- spaces ---

AffineTransform Node::getNodeToParentTransform() const {
    // Every setter whose value enters this matrix must set the flag, or the old matrix stays in
    // use. Ancestors play no part, so moving a parent leaves this cache valid.
    if (transformDirty_) {
        // Rotation is clockwise in degrees, as the y axis points up.
        float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
        float cs = std::cos(radians);
        float sn = std::sin(radians);
        AffineTransform t{cs * scaleX_, -sn * scaleX_, sn * scaleY_, cs * scaleY_, 0, 0};
        Vec2 pivot(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
        // The pivot lands on the position, unless the node ignores its anchor
        // for positioning; scale and rotation turn about the pivot either way.
        Vec2 origin = ignoreAnchor_ ? position_ + pivot : position_;
        // Solves for the translation that puts the pivot on the origin. Size 100 x 50, anchor
        // (0.5, 0.5), position (200, 100), scale 2 and no rotation: the pivot is (50, 25), so the
        // translation is (100, 50) and the pivot lands on (200, 100).
        t.tx = origin.x - (t.a * pivot.x + t.c * pivot.y);
        t.ty = origin.y - (t.b * pivot.x + t.d * pivot.y);
        transform_ = t;
        transformDirty_ = false;
    }
    return transform_;
}

// Multiplies up to the root on every call, each parent on the left so that the node's own
// transform applies first. Nothing is cached beyond the single steps.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const {
    return getNodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return getWorldToNodeTransform().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return getNodeToWorldTransform().apply(local);
}

// With size 100 x 50 and anchor (0.5, 0.5), a point at (70, 25) from the corner becomes (20, 0).
Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) -
           Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height);
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(
        local + Vec2(anchor_.x * contentSize_.width, anchor_.y * contentSize_.height));
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().applyToRect(
        Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- life on stage ---

void Node::onEnter() {
    // Set before the loop so that a child added by another child's onEnter() is entered at once by
    // attachChild(); the running check then keeps it from being entered twice.
    running_ = true;
    // By index: an onEnter may add children, which are entered by addChild.
    for (size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]->running_) {
            children_[i]->onEnter();
        }
    }
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i]->running_) {
            children_[i]->onExit();
        }
    }
}

// --- actions ---

Action* Node::runAction(std::unique_ptr<Action> action) {
    // The manager takes ownership of the action; the returned pointer is only a reference to it.
    return Director::getInstance()->getActionManager()->addAction(std::move(action), this);
}

void Node::stopAllActions() {
    Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    Director::getInstance()->getActionManager()->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    Director::getInstance()->getActionManager()->removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

size_t Node::getNumberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- per-frame update ---

void Node::scheduleUpdate() {
    Director::getInstance()->getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Director::getInstance()->getScheduler()->unscheduleUpdate(this);
}

void Node::update(float) {}

// Event listeners are left alone here; the destructor drops them.
void Node::cleanup() {
    stopAllActions();
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    for (auto& child : children_) {
        child->cleanup();
    }
}

// --- drawing and description ---

void Node::visit(RenderQueue& queue, const AffineTransform& parentTransform,
                 uint8_t parentOpacity) {
    // Hides the whole subtree, whatever the children's own flags say. Opacity 0 does not stop the
    // walk: draw() is still called.
    if (!visible_) {
        return;
    }
    sortAllChildren();
    AffineTransform world = parentTransform * getNodeToParentTransform();
    // Integer division rounds down: opacity 128 under a parent passing 128 gives 16384 / 255 = 64.
    // getDisplayedOpacity() must keep the same arithmetic.
    auto displayed = static_cast<uint8_t>(opacity_ * parentOpacity / 255);
    uint8_t passed = cascadeOpacity_ ? displayed : parentOpacity;
    size_t i = 0;
    // Relies on the sort above: children with negative z are drawn first, behind this node, and
    // the second loop goes on from the same index with z 0 and up, in front of it.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(queue, world, passed);
    }
    draw(queue, world, displayed);
    for (; i < children_.size(); ++i) {
        children_[i]->visit(queue, world, passed);
    }
}

void Node::draw(RenderQueue&, const AffineTransform&, uint8_t) {}

void Node::describe(nlohmann::json&) const {}

void Node::dumpState(nlohmann::json&) const {}

nlohmann::json Node::describeTree() const {
    nlohmann::json j;
    j["class"] = getClassName();
    // Runs before the common properties are written, so a subclass key with one of their names,
    // such as "size", would be overwritten.
    describe(j);
    j["position"] = {position_.x, position_.y};
    j["anchor"] = {anchor_.x, anchor_.y};
    j["scale"] = {scaleX_, scaleY_};
    j["rotation"] = rotation_;
    j["opacity"] = opacity_;
    j["color"] = {color_.r, color_.g, color_.b};
    j["visible"] = visible_;
    j["z"] = localZ_;
    j["tag"] = tag_;
    j["size"] = {contentSize_.width, contentSize_.height};
    nlohmann::json kids = nlohmann::json::array();
    // Drawing order, as the player sees the stack.
    const_cast<Node*>(this)->sortAllChildren();
    for (const auto& c : children_) {
        kids.push_back(c->describeTree());
    }
    j["children"] = std::move(kids);
    return j;
}

} // namespace engine
