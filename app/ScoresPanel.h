// The desktop's leaderboard, drawn by the game over whatever scene is
// running (which goes on drawing and moving under it): a veil, then a card
// with every mode's best, games played and last scores (LeaderboardDialog's
// rows). While it is up it takes every touch and every key; a touch,
// Escape or S puts it away. It is a node of the running scene, beside the
// scene's main layer, so it goes with the scene.
#pragma once

#include "app/LeaderboardDialog.h"
#include "engine/core/KeyCode.h"
#include "engine/scene/Node.h"

#include <vector>

class ScoresPanel : public engine::Node {
public:
    static constexpr int kZ = 1 << 24;
    static constexpr engine::KeyCode kKey = engine::KeyCode::S;

    // Opens the panel over the running scene; the one already open when
    // there is one. Null without a running scene.
    static ScoresPanel* open(const std::vector<LeaderboardDialog::Row>& rows);
    // The panel over the running scene, or null.
    static ScoresPanel* current();

    void close();
    void onExit() override;

private:
    void build(const std::vector<LeaderboardDialog::Row>& rows);
    void listen();

    bool closed_ = false;
};
