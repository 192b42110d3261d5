/*
 * Turns key presses into touches of its own, so buttons and boards answer keys through the
 * handlers that serve fingers. A press waits while a panel slides; otherwise a shortcut takes it,
 * or it goes to whatever has the focus, and an open panel takes the focus before the board and the
 * scene's buttons. cursorShown_ decides whether a ring or cell mark is drawn: a key that is no
 * shortcut shows it, a real touch hides it. update() releases the waiting keys and, while the
 * cursor shows, follows panels as they open and close.
 */
#include "frame/KeyboardLayer.h"

#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListener.h"
#include "engine/core/Log.h"
#include "engine/core/Touch.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "frame/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using engine::KeyCode;
using engine::Vec2;

engine::EventDispatcher* dispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// The node's content rectangle in world space (design pixels of the scene).
engine::Rect worldBox(const engine::Node* node) {
    engine::Size size = node->getContentSize();
    Vec2 a = node->convertToWorldSpace({0.0f, 0.0f});
    Vec2 b = node->convertToWorldSpace({size.width, size.height});
    // min and fabs keep the box's size positive when a negative scale swaps the two corners.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

Vec2 middleOf(const engine::Rect& box) {
    return {box.getMidX(), box.getMidY()};
}

// Gives a direction for a bare arrow, with y growing upwards; an arrow with a modifier counts as
// no arrow.
std::optional<Vec2> arrowDirection(const engine::KeyPress& press) {
    if (press.modifiers != 0) {
        return std::nullopt;
    }
    switch (press.key) {
    case KeyCode::Up:
        return Vec2(0.0f, 1.0f);
    case KeyCode::Down:
        return Vec2(0.0f, -1.0f);
    case KeyCode::Left:
        return Vec2(-1.0f, 0.0f);
    case KeyCode::Right:
        return Vec2(1.0f, 0.0f);
    default:
        return std::nullopt;
    }
}

// The target nearest to `from` in direction `dir`, counting a step aside
// twice as far as one ahead; `from` itself when none lies that way. Ties go
// to the earlier target.
int nearestToward(const std::vector<engine::Node*>& targets, int from, Vec2 dir) {
    Vec2 start = middleOf(worldBox(targets[static_cast<size_t>(from)]));
    int best = from;
    float bestScore = 0.0f;
    for (size_t i = 0; i < targets.size(); ++i) {
        Vec2 d = middleOf(worldBox(targets[i])) - start;
        float ahead = d.x * dir.x + d.y * dir.y;
        float aside = std::fabs(d.x * dir.y - d.y * dir.x);
        // Targets level with the start or behind it are skipped; the margin of one pixel keeps
        // rounding from making a level button count as ahead.
        if (static_cast<int>(i) == from || ahead < 1.0f) {
            continue;
        }
        // Going right, a target 100 ahead and 30 aside scores 100 + 2 * 30 = 160, so one 150
        // straight ahead wins.
        float score = ahead + 2.0f * aside;
        // While best is still `from`, nothing has been found and bestScore means nothing, so the
        // first candidate is taken whatever its score.
        if (best == from || score < bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

bool isPress(const engine::KeyPress& press) {
    return press.is(KeyCode::Enter) || press.is(KeyCode::Space);
}

// An excepted node is left out with everything beneath it. Hidden buttons are still collected;
// shownTargets() drops them later.
void collectButtons(engine::Node* node, const std::vector<engine::Node*>& except,
                    std::vector<engine::Node*>& out) {
    if (std::find(except.begin(), except.end(), node) != except.end()) {
        return;
    }
    if (dynamic_cast<engine::MenuItem*>(node)) {
        out.push_back(node);
    }
    // Sorting before the walk makes the list follow the children's z-order, and index_ and Tab
    // count along that list.
    node->sortAllChildren();
    for (const auto& child : node->getChildren()) {
        collectButtons(child.get(), except, out);
    }
}

} // namespace

// Returns true for a bare arrow even when the edge stops the cursor: at column 0, Left clamps -1
// back to 0 and the key still counts as used. Up raises the row, so row 0 is the lowest. Both
// columns and rows must be at least 1 for the clamp to be valid.
bool GridCursor::move(const engine::KeyPress& press) {
    std::optional<Vec2> dir = arrowDirection(press);
    if (!dir) {
        return false;
    }
    column = std::clamp(column + static_cast<int>(dir->x), 0, columns - 1);
    row = std::clamp(row + static_cast<int>(dir->y), 0, rows - 1);
    return true;
}

KeyboardLayer* KeyboardLayer::attach(engine::Node& scene) {
    return scene.addChild(std::make_unique<KeyboardLayer>(), kZ);
}

KeyboardLayer::KeyboardLayer() {
    auto keys = std::make_unique<engine::EventListenerKeyboard>();
    keys->onKeyPressed = [this](const engine::KeyPress& press) { onKeyPressed(press); };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(keys), this);
    auto touches = std::make_unique<engine::EventListenerTouchOneByOne>();
    touches->onTouchBegan = [this](engine::Touch* touch) { return onTouchBegan(touch); };
    dispatcher()->addEventListenerWithSceneGraphPriority(std::move(touches), this);
    scheduleUpdate();
}

KeyboardLayer::~KeyboardLayer() = default;

void KeyboardLayer::setButtons(Group buttons) {
    buttons_.group = std::move(buttons);
    hasButtons_ = true;
}

// The order of adding is the order of precedence: followPanels() gives the focus to the first open
// panel in the list.
void KeyboardLayer::addPanel(Group panel) {
    panels_.push_back(GroupState{std::move(panel)});
}

// The board must not be null: it gets the focus at once, and actOnKey() calls it without a check.
void KeyboardLayer::setBoard(std::unique_ptr<BoardKeys> board, engine::Node* markParent,
                             int markZ) {
    board_ = std::move(board);
    markParent_ = markParent;
    markZ_ = markZ;
    focus_ = Focus::Board;
}

// ---------------------------------------------------------------- touches

void KeyboardLayer::tap(Vec2 at) {
    dispatcher()->dispatchTouchBegan(kTapId, at);
    dispatcher()->dispatchTouchEnded(kTapId, at);
}

// Presses a node by a touch at the middle of its box instead of calling it, so the handlers and
// guards for real touches apply to keys too.
void KeyboardLayer::tapOn(const engine::Node* node) {
    tap(middleOf(worldBox(node)));
}

// The drag's id differs from the tap's, so the two can be told apart. fingerUp() must follow to
// end the touch and clear the flag.
void KeyboardLayer::fingerDown(Vec2 at) {
    fingerDown_ = true;
    dispatcher()->dispatchTouchBegan(kDragId, at);
}

void KeyboardLayer::fingerMove(Vec2 at) {
    dispatcher()->dispatchTouchMoved(kDragId, at);
}

void KeyboardLayer::fingerUp(Vec2 at) {
    fingerDown_ = false;
    dispatcher()->dispatchTouchEnded(kDragId, at);
}

// Watches touches without claiming them: every path returns false. The layer's own taps and drags
// arrive here too and are passed over by id; otherwise a key's touch would hide the cursor and
// make the board let go.
bool KeyboardLayer::onTouchBegan(engine::Touch* touch) {
    if (touch->getId() == kTapId || touch->getId() == kDragId) {
        return false;
    }
    if (board_) {
        board_->letGo(*this);
    }
    if (cursorShown_) {
        cursorShown_ = false;
        refresh();
    }
    return false;
}

// ---------------------------------------------------------------- keys

void KeyboardLayer::addShortcut(engine::KeyPress press, std::function<void()> act) {
    shortcuts_.emplace_back(press, std::move(act));
}

bool KeyboardLayer::isPanelSliding() const {
    return std::any_of(panels_.begin(), panels_.end(), [](const GroupState& state) {
        return state.group.isSliding && state.group.isSliding();
    });
}

void KeyboardLayer::onKeyPressed(const engine::KeyPress& press) {
    // A key also waits when others already do, even if the slide has just ended, so that keys act
    // in the order they were pressed.
    if (!held_.empty() || isPanelSliding()) {
        if (held_.size() < kHeldKeys) {
            held_.push_back(press);
        } else {
            engine::log(engine::LogPriority::Warn, "keyboard",
                        "a key pressed while a panel slid was dropped: too many waited");
        }
        return;
    }
    actOnKey(press);
}

void KeyboardLayer::releaseHeldKeys() {
    // The slide is checked again after each key, because a key may start one: if P and Enter wait
    // and P opens the pause panel, Enter stays until that panel has stopped.
    while (!held_.empty() && !isPanelSliding()) {
        engine::KeyPress press = held_.front();
        held_.erase(held_.begin());
        actOnKey(press);
    }
}

void KeyboardLayer::actOnKey(const engine::KeyPress& press) {
    // A shortcut returns before the cursor or the focus is touched, so it works alike wherever the
    // focus is and brings up no ring.
    for (const auto& [key, act] : shortcuts_) {
        if (key == press) {
            act();
            return;
        }
    }
    // The state before this key is kept for the handlers: with the cursor hidden, a first arrow in
    // a button group just shows the ring, and the next one moves it. Enter and Space press at once
    // either way.
    const bool shown = cursorShown_;
    cursorShown_ = true;
    if (!placed_) {
        placed_ = true;
        if (focus_ == Focus::Buttons && buttons_.group.first) {
            index_ = buttons_.group.first();
        }
    }
    // A panel may have opened or closed since the last key, and update() does not follow panels
    // while the cursor is hidden, so the focus is settled before the key is passed on.
    followPanels();
    if (focus_ == Focus::Board) {
        // Tab leaves the board only if some button can take the focus; failing that, the board
        // gets the key itself.
        if (press.is(KeyCode::Tab) && hasButtons_ && !shownTargets(buttons_).empty()) {
            focus_ = Focus::Buttons;
            index_ = buttons_.group.first ? buttons_.group.first() : 0;
        } else {
            board_->press(press, shown, *this);
        }
    } else if (GroupState* state = focusedGroup()) {
        groupKey(*state, press, shown);
    }
    refresh();
}

void KeyboardLayer::followPanels() {
    for (size_t i = 0; i < panels_.size(); ++i) {
        const Group& panel = panels_[i].group;
        if (panel.isOpen && panel.isOpen()) {
            // The index is reset just when a panel newly takes the focus. This runs every frame
            // while the cursor shows, so resetting it each time would undo every arrow key.
            if (focus_ != Focus::Panel || panel_ != i) {
                focus_ = Focus::Panel;
                panel_ = i;
                index_ = panel.first ? panel.first() : 0;
            }
            return;
        }
    }
    if (focus_ == Focus::Panel) {
        // Back to the game once the panel has gone.
        focus_ = board_ ? Focus::Board : Focus::Buttons;
        index_ = 0;
    }
}

KeyboardLayer::GroupState* KeyboardLayer::focusedGroup() {
    if (focus_ == Focus::Panel) {
        return &panels_[panel_];
    }
    if (focus_ == Focus::Buttons && hasButtons_) {
        return &buttons_;
    }
    return nullptr;
}

void KeyboardLayer::groupKey(GroupState& state, const engine::KeyPress& press, bool shown) {
    std::vector<engine::Node*> targets = shownTargets(state);
    if (targets.empty()) {
        return;
    }
    // The list is built afresh for each key and may have shrunk since the last one, so the old
    // index is brought back into range.
    index_ = std::clamp(index_, 0, static_cast<int>(targets.size()) - 1);
    const int count = static_cast<int>(targets.size());
    if (std::optional<Vec2> dir = arrowDirection(press)) {
        if (shown) {
            index_ = nearestToward(targets, index_, *dir);
        }
    } else if (isPress(press)) {
        tapOn(targets[static_cast<size_t>(index_)]);
    } else if (press.is(KeyCode::Tab) && focus_ == Focus::Buttons && board_) {
        focus_ = Focus::Board;
    } else if (press.is(KeyCode::Tab)) {
        index_ = (index_ + 1) % count;
    } else if (press.is(KeyCode::Tab, engine::keymod::kShift)) {
        // Adding count keeps the remainder from going negative: from index 0 of 3, (0 + 3 - 1) % 3
        // gives 2, the last button.
        index_ = (index_ + count - 1) % count;
    }
}

// Asks the group for its nodes anew on each call, so no button pointer is kept from one key or
// frame to the next. Nodes off the stage, or hidden themselves or through a parent, are left out.
std::vector<engine::Node*> KeyboardLayer::shownTargets(const GroupState& state) const {
    std::vector<engine::Node*> out;
    if (!state.group.targets) {
        return out;
    }
    for (engine::Node* node : state.group.targets()) {
        if (node && node->isRunning() && node->isVisibleInTree()) {
            out.push_back(node);
        }
    }
    return out;
}

std::vector<engine::Node*> KeyboardLayer::buttonsUnder(engine::Node* root,
                                                       const std::vector<engine::Node*>& except) {
    std::vector<engine::Node*> out;
    // A null root gives an empty list; callers rely on this for panels that have not been built
    // yet.
    if (root) {
        collectButtons(root, except, out);
    }
    return out;
}

// ---------------------------------------------------------------- drawing

void KeyboardLayer::update(float /*dt*/) {
    releaseHeldKeys();
    if (cursorShown_) {
        followPanels();
        refresh();
    }
}

void KeyboardLayer::refresh() {
    GroupState* group = cursorShown_ ? focusedGroup() : nullptr;
    hideRings(group);
    if (group) {
        std::vector<engine::Node*> targets = shownTargets(*group);
        // The focused group was spared by the first hideRings(), so its ring is hidden here once
        // it has no button left to mark.
        if (targets.empty()) {
            hideRings(nullptr);
        } else {
            index_ = std::clamp(index_, 0, static_cast<int>(targets.size()) - 1);
            showRing(*group, targets[static_cast<size_t>(index_)]);
        }
    }
    if (cursorShown_ && focus_ == Focus::Board) {
        showMark();
    } else {
        hideMark();
    }
}

void KeyboardLayer::showRing(GroupState& state, engine::Node* target) {
    engine::Node* parent = state.group.ringParent ? state.group.ringParent() : nullptr;
    if (!parent) {
        return;
    }
    // The ring is a child of its parent and is reused while that parent stays the same; a
    // different parent gets a new ring.
    if (state.ringOwner != parent) {
        state.ring = parent->addChild(FocusRing::create(), state.group.ringZ);
        state.ringOwner = parent;
    }
    engine::Rect box = worldBox(target);
    // The box goes from world space into the parent's, so the ring slides along with its panel: in
    // a panel at y 1280, world y 1770 becomes 490.
    Vec2 low = parent->convertToNodeSpace(box.origin);
    Vec2 high = parent->convertToNodeSpace({box.getMaxX(), box.getMaxY()});
    state.ring->surround({low.x, low.y, high.x - low.x, high.y - low.y});
    state.ring->setVisible(true);
}

// Hides every ring but that of `except`; null hides them all.
void KeyboardLayer::hideRings(const GroupState* except) {
    auto hide = [except](GroupState& state) {
        if (&state != except && state.ring) {
            state.ring->setVisible(false);
        }
    };
    hide(buttons_);
    for (GroupState& panel : panels_) {
        hide(panel);
    }
}

void KeyboardLayer::showMark() {
    std::optional<CellMark> cell = board_ ? board_->cursorCell() : std::nullopt;
    if (!cell || !markParent_) {
        hideMark();
        return;
    }
    if (!mark_) {
        auto mark = engine::Sprite::create(kCellMark);
        mark_ = markParent_->addChild(std::move(mark), markZ_);
    }
    float side = mark_->getContentSize().width;
    // Scales the picture to the cell: a 64-pixel picture on a 96-pixel cell gets 1.5. A width of
    // zero falls back to 1 instead of dividing by it.
    mark_->setScale(side > 0.0f ? cell->size / side : 1.0f);
    mark_->setPosition(markParent_->convertToNodeSpace(cell->centre));
    mark_->setVisible(true);
}

void KeyboardLayer::hideMark() {
    if (mark_) {
        mark_->setVisible(false);
    }
}

void KeyboardLayer::describe(nlohmann::json& out) const {
    const char* focus = focus_ == Focus::Board   ? "board"
                        : focus_ == Focus::Panel ? "panel"
                                                 : "buttons";
    out["cursorShown"] = cursorShown_;
    out["focus"] = focus;
    // The panel's number is written only while a panel has the focus, and is a JSON null
    // otherwise, since panel_ keeps its last value.
    out["panel"] = focus_ == Focus::Panel ? nlohmann::json(panel_) : nlohmann::json();
    out["index"] = index_;
    out["fingerDown"] = fingerDown_;
    if (board_) {
        board_->describe(out);
    }
}
