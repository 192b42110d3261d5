// Builds the game-over panel for a GameFrame: an invisible full-screen black
// layer (opacity 0, z-order 8) holding the title, the best and final scores
// and the replay, leaderboard and home buttons. It starts just above the
// frame; the host slides it down.
#pragma once

class GameFrame;

namespace engine {
class LayerColor;
} // namespace engine

class GameOverPanel {
public:
    GameOverPanel() = delete;

    static constexpr float kStartY = 1280.0f;
    static constexpr float kSlideSeconds = 0.3f;

    // The empty panel, added to the host at its start place; sets
    // host.layerGameOver.
    static engine::LayerColor* create(GameFrame& host);
    // Its buttons, then its texts, from host.score and host.scoreMax.
    static void fill(GameFrame& host);
};
