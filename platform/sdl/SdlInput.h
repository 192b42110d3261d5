// Turns SDL events into the engine's InputEvents. The left mouse button is
// touch 0; fingers are touches 1..kFingerSlots, a slot held from a finger's
// down to its up. Positions are drawable (device) pixels, origin top-left.
#pragma once

#include "engine/core/Platform.h"
#include "platform/sdl/SdlRenderer.h"

#include <SDL.h>
#include <array>

namespace backend {

class SdlInput {
public:
    static constexpr int kFingerSlots = 10;

    // `renderer` gives the sizes for HiDPI scaling and takes the F11 toggle;
    // a headless run has a fixed frame, so F11 is ignored there.
    SdlInput(SdlRenderer& renderer, bool headless) : renderer_(renderer), headless_(headless) {}

    // False when the event means nothing to the engine.
    bool translate(const SDL_Event& event, engine::InputEvent& out);

private:
    bool translateMouse(const SDL_Event& event, engine::InputEvent& out);
    bool translateFinger(const SDL_Event& event, engine::InputEvent& out);
    bool translateWindow(const SDL_WindowEvent& event, engine::InputEvent& out);
    bool translateKey(const SDL_KeyboardEvent& event, engine::InputEvent& out);
    bool lifecycle(bool toBackground, engine::InputEvent& out);
    void resize(engine::InputEvent& out) const;
    // 1-based touch id of the finger; 0 when it holds no slot and `claim` is false
    // (or every slot is taken).
    int fingerSlot(SDL_FingerID finger, bool claim);

    SdlRenderer& renderer_;
    bool headless_;
    bool mouseHeld_ = false;
    bool background_ = false;
    std::array<SDL_FingerID, kFingerSlots> fingers_{};
    std::array<bool, kFingerSlots> fingerUsed_{};
};

} // namespace backend
