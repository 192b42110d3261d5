// Builds the pause overlay's sliding panel for a GameFrame: a black layer
// 500 x 1280 (opacity 150, z-order 8 in the scene, hidden at its rest place
// just right of the frame) with the title, seven image buttons and the music
// icon. The buttons call the host's button operations; the host's child list
// owns the panel.
#pragma once

class GameFrame;

class PausePanel {
public:
    PausePanel() = delete;

    static constexpr float kRestX = 768.0f;
    static constexpr float kOpenX = 268.0f;
    static constexpr float kSlideSeconds = 0.3f;
    // The column of the title and the buttons, in panel coordinates.
    static constexpr float kColumnX = 250.0f;
    // The music button's height, where spriteMusic shows the music state.
    static constexpr float kMusicY = 740.0f;

    // Sets host.layerPause and host.spriteMusic, and shows the music state.
    static void build(GameFrame& host);
};
