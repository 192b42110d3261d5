// The keyboard's way into a scene. Key presses become the touches a finger
// would make, dispatched through the engine like any other touch, so every
// rule, guard and button behaves as it does for a finger: on a button with
// the focus, Enter or Space is a tap in its middle; on a board, its
// BoardKeys turn keys into taps and drags. The arrow keys move the focus
// over a group of buttons, nearest first in the arrow's direction.
//
// Focus: an open panel (the game-over overlay, then the pause overlay) takes
// every key while it is up; otherwise the board has it, and Tab swaps it
// between the board and the scene's own buttons (a scene without a board
// has only its buttons). The cursor (a FocusRing on buttons, a cell mark on
// a board) shows from the first key press and hides when a finger or the
// mouse touches the screen (and the board lets go of what the keyboard's
// finger holds); an arrow that brings it back only shows it.
// The ring of a group is drawn in the node the group names (a panel's ring
// in the panel), a board's mark in the node the board names, both above
// what they mark.
//
// Keys pressed while a panel slides in or out wait until it has settled and
// are then acted on in order (the focus has moved to the panel, or back to
// the game, by then). A few keys work the same from everywhere: shortcuts.
//
// The layer is a node of the scene's main layer, drawn above everything
// (it draws nothing itself), so that it hears every touch first; it never
// claims one. Its touches use ids no mouse, finger or driver touch has.
#pragma once

#include "engine/base/Rect.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Node.h"
#include "frame/BoardKeys.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
class Touch;
} // namespace engine

class FocusRing;

class KeyboardLayer : public engine::Node {
public:
    // The touch of a press (down and up at once) and the finger a board
    // drags with.
    static constexpr int kTapId = 5001;
    static constexpr int kDragId = 5002;
    static constexpr int kZ = 1 << 20;
    static constexpr const char* kCellMark = "pause/focus_cell.png";

    struct Group {
        // The buttons in focus order; those not shown are passed over.
        std::function<std::vector<engine::Node*>()> targets;
        // The node the ring is drawn in, and its z-order there; null while
        // it does not exist.
        std::function<engine::Node*()> ringParent;
        int ringZ = 0;
        // A panel's: whether it is up. Empty for the scene's own buttons.
        std::function<bool()> isOpen;
        // The button that has the focus when the group gets it.
        std::function<int()> first;
        // A panel's: whether it is sliding in or out. Keys pressed meanwhile
        // wait and are acted on, in order, once no panel slides.
        std::function<bool()> isSliding;
    };

    // Keys held while a panel slides, at most; one more is dropped with a
    // warning in the log.
    static constexpr size_t kHeldKeys = 16;

    // Adds a new layer to `scene`, which owns it.
    static KeyboardLayer* attach(engine::Node& scene);
    KeyboardLayer();
    ~KeyboardLayer() override;

    void setButtons(Group buttons);
    // Panels in order of precedence: the first one up takes the keys.
    void addPanel(Group panel);
    // A key that does the same wherever the focus is (the pause key, the
    // help key); it neither shows nor moves the cursor.
    void addShortcut(engine::KeyPress press, std::function<void()> act);
    // The board and where its cell mark is drawn.
    void setBoard(std::unique_ptr<BoardKeys> board, engine::Node* markParent, int markZ);

    // --- the touches boards make ---
    void tap(engine::Vec2 at);
    // A tap in the middle of `node` as it stands on the screen.
    void tapOn(const engine::Node* node);
    void fingerDown(engine::Vec2 at);
    void fingerMove(engine::Vec2 at);
    void fingerUp(engine::Vec2 at);
    bool isFingerDown() const { return fingerDown_; }

    bool isCursorShown() const { return cursorShown_; }
    // Keeps the cursor on what it marks (panels slide) and follows a panel
    // that opened or closed without a key.
    void update(float dt) override;

    // The "MenuItem" buttons under `root`, in tree order, leaving out the
    // subtrees of `except`.
    static std::vector<engine::Node*> buttonsUnder(engine::Node* root,
                                                   const std::vector<engine::Node*>& except);

protected:
    // cursorShown, focus ("board", "buttons" or "panel"), panel, index and
    // the board's own state.
    void describe(nlohmann::json& out) const override;

private:
    enum class Focus { Buttons, Board, Panel };
    struct GroupState {
        Group group;
        FocusRing* ring = nullptr;
        engine::Node* ringOwner = nullptr;
    };

    void onKeyPressed(const engine::KeyPress& press);
    void actOnKey(const engine::KeyPress& press);
    bool isPanelSliding() const;
    // Acts on the keys held while a panel slid, once none slides.
    void releaseHeldKeys();
    bool onTouchBegan(engine::Touch* touch);
    // Moves the focus to a panel that is up, or back from one that is not.
    void followPanels();
    GroupState* focusedGroup();
    void groupKey(GroupState& state, const engine::KeyPress& press, bool shown);
    std::vector<engine::Node*> shownTargets(const GroupState& state) const;
    void refresh();
    void showRing(GroupState& state, engine::Node* target);
    void hideRings(const GroupState* except);
    void showMark();
    void hideMark();

    std::vector<std::pair<engine::KeyPress, std::function<void()>>> shortcuts_;
    std::vector<engine::KeyPress> held_;
    GroupState buttons_;
    bool hasButtons_ = false;
    std::vector<GroupState> panels_;
    std::unique_ptr<BoardKeys> board_;
    engine::Node* markParent_ = nullptr;
    int markZ_ = 0;
    engine::Sprite* mark_ = nullptr;

    Focus focus_ = Focus::Buttons;
    size_t panel_ = 0;
    int index_ = 0;
    bool cursorShown_ = false;
    // The buttons' first focus is taken at the first key.
    bool placed_ = false;
    bool fingerDown_ = false;
};
