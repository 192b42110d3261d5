// A node of the scene tree: a transform (position of the anchor point in the
// parent's space, scale, clockwise rotation in degrees), opacity 0..255 that
// cascades to children, a tint, visibility, a z-order (equal z in insertion
// order) and a tag. A parent's child list owns its children; every other
// reference to a node is a plain pointer. A removed node is released after
// the current frame, so a node may remove itself from its own call-back.
#pragma once

#include "engine/action/Action.h"
#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace engine {

class Action;
class RenderQueue;
class Touch;

class Node {
public:
    static constexpr int INVALID_TAG = -1;

    static std::unique_ptr<Node> create();
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The class name without namespace, as the driver's dump shows it.
    std::string getClassName() const;

    // --- the tree ---
    // Adds and returns the child; z defaults to the child's own z-order.
    template <class T> T* addChild(std::unique_ptr<T> child) {
        T* raw = child.get();
        int z = raw->getLocalZOrder();
        attachChild(std::move(child), z, raw->getTag());
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z) {
        T* raw = child.get();
        attachChild(std::move(child), z, raw->getTag());
        return raw;
    }
    template <class T> T* addChild(std::unique_ptr<T> child, int z, int tag) {
        T* raw = child.get();
        attachChild(std::move(child), z, tag);
        return raw;
    }
    // Cleanup stops the child's actions and per-frame updates at once; either
    // way the child leaves the stage now and is released after the frame.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    // Takes a child out of the tree and hands its ownership to the caller.
    std::unique_ptr<Node> detachChild(Node* child);

    Node* getChildByTag(int tag) const;
    const std::vector<std::unique_ptr<Node>>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // --- properties ---
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPoint() const { return anchor_; }
    // A layer or scene places its bottom-left corner at its position.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(Size size);
    Size getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    virtual void setOpacity(uint8_t opacity) { opacity_ = opacity; }
    uint8_t getOpacity() const { return opacity_; }
    // Own opacity times every ancestor's, as drawn.
    uint8_t getDisplayedOpacity() const;
    // Off: this node's opacity applies to itself only, not to its children
    // (a translucent panel whose buttons stay opaque). On by default.
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(Color3B color) { color_ = color; }
    Color3B getColor() const { return color_; }

    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible and so are all its ancestors.
    bool isVisibleInTree() const;

    // A new z puts the node after the children already at that z; the z it
    // already has changes nothing.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // --- spaces ---
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World space is the running scene's space: design pixels.
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The same, measured from the anchor point instead of the bottom-left.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;

    // --- life on stage ---
    // A node is running while it is in the running scene's tree; only running
    // nodes get actions stepped, updates called and touches offered.
    virtual void onEnter();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // A held node and its subtree stand still while on stage: no action is
    // stepped, no update called, no touch offered and no key heard (a touch
    // they claimed before still gets its moves and its end). Drawing goes on.
    void setHeld(bool held) { held_ = held; }
    bool isHeld() const { return held_; }
    bool isHeldInTree() const;

    // --- actions ---
    Action* runAction(std::unique_ptr<Action> action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- per-frame update ---
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);
    // Stops this node's actions and updates, and those of its subtree.
    void cleanup();

    // --- drawing and description ---
    virtual void visit(RenderQueue& queue, const AffineTransform& parentTransform,
                       uint8_t parentOpacity);
    // The driver's dump: class, properties and children, recursively.
    nlohmann::json describeTree() const;
    // The scene state a game layer exposes to the driver's dump.
    virtual void dumpState(nlohmann::json& out) const;

    // Order of this node among its siblings when they share a z-order.
    uint64_t getOrderOfArrival() const { return orderOfArrival_; }
    // Sorts the children by (z-order, arrival) if a change needs it.
    void sortAllChildren();

protected:
    // Draws this node alone, in world space; children are visited separately.
    virtual void draw(RenderQueue& queue, const AffineTransform& world, uint8_t displayedOpacity);
    // Adds what a subclass shows (image, text) to the dump.
    virtual void describe(nlohmann::json& out) const;

private:
    void attachChild(std::unique_ptr<Node> child, int z, int tag);
    std::unique_ptr<Node> takeChild(Node* child);
    static uint64_t nextArrival();
    // The opacity the ancestors pass down to this node.
    int inheritedOpacity() const;

    Node* parent_ = nullptr;
    bool held_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    bool childrenDirty_ = false;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = true;
    Color3B color_;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    int localZ_ = 0;
    int tag_ = INVALID_TAG;
    uint64_t orderOfArrival_ = 0;
    bool running_ = false;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
};

} // namespace engine
