// The rules card of a mode: a veil over the whole frame and a card with the
// mode's name, the picture of its move and a few lines (ModeRules), shown
// over a game that is held still beneath it (Node::setHeld) until any touch
// or key sends the card away. GameFrame shows it before the first game of a
// mode, from the pause panel's help button and with F1.
//
// Cards are an aid the game's scenes know nothing of: with cards off (a
// headless run, a script, a replay, unless --tips), none is shown at the
// start of a game and no scene changes in any way. Whether a mode's card was
// shown is kept in the store under "rules" + mode number.
//
// The card is a node of the scene, beside the game's layer, and owned by
// the scene; it removes itself when sent away. Design pixels, origin
// bottom-left.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <memory>

class RulesCard : public engine::Node {
public:
    static constexpr int kZ = 1 << 21;
    static constexpr const char* kCardPicture = "pause/rules_card.png";

    // Cards before the first game of each mode: on in the window, off in a
    // headless run unless asked for. The command line sets it.
    static void setTipsOn(bool on);
    static bool isTipsOn();
    // The card's number for `mode` (0 to 6; any other mode plays the block
    // puzzle's).
    static int cardOf(int mode);
    // Whether the first-game card of `mode` was shown, and recording it.
    static bool wasShown(int mode);
    static void setShown(int mode);

    // Adds the card of `mode` to `scene`, which owns it; `gone` runs once
    // when a touch or a key has sent it away, just before it goes.
    static RulesCard* show(engine::Node& scene, int mode, std::function<void()> gone);

    explicit RulesCard(int mode);

    int getMode() const { return mode_; }
    // Sends the card away, as a touch or a key does.
    void dismiss();

protected:
    // "mode": the card's mode number.
    void describe(nlohmann::json& out) const override;

private:
    void build();
    void listen();

    int mode_;
    std::function<void()> gone_;
    bool dismissed_ = false;
};
