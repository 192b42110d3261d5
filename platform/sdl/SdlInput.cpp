#include "platform/sdl/SdlInput.h"

#include "platform/sdl/SdlKeys.h"

namespace backend {

using Kind = engine::InputEvent::Kind;

bool SdlInput::translate(const SDL_Event& event, engine::InputEvent& out) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        return translateMouse(event, out);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return translateFinger(event, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return translateKey(event.key, out);
    case SDL_WINDOWEVENT:
        return translateWindow(event.window, out);
    case SDL_APP_WILLENTERBACKGROUND:
        return lifecycle(true, out);
    case SDL_APP_DIDENTERFOREGROUND:
        return lifecycle(false, out);
    case SDL_QUIT:
        out = {};
        out.kind = Kind::Quit;
        return true;
    default:
        return false;
    }
}

bool SdlInput::translateMouse(const SDL_Event& event, engine::InputEvent& out) {
    int x = 0;
    int y = 0;
    Kind kind = Kind::TouchMove;
    if (event.type == SDL_MOUSEMOTION) {
        // SDL also reports fingers as a mouse; those arrive as finger events.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) {
            return false;
        }
        x = event.motion.x;
        y = event.motion.y;
    } else {
        const SDL_MouseButtonEvent& b = event.button;
        if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) {
            return false;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // A second down without an up, or an up without a down, is not a touch.
        if (down == mouseHeld_) {
            return false;
        }
        mouseHeld_ = down;
        kind = down ? Kind::TouchDown : Kind::TouchUp;
        x = b.x;
        y = b.y;
    }
    // Mouse coordinates are window points; on HiDPI the drawable has more pixels.
    int ww = 0, wh = 0, dw = 0, dh = 0;
    renderer_.windowSize(ww, wh);
    renderer_.drawableSize(dw, dh);
    const float sx = ww > 0 && dw > 0 ? static_cast<float>(dw) / ww : 1.0f;
    const float sy = wh > 0 && dh > 0 ? static_cast<float>(dh) / wh : 1.0f;
    out = {};
    out.kind = kind;
    out.touchId = 0;
    out.mouse = true;
    out.pixel = {x * sx, y * sy};
    return true;
}

int SdlInput::fingerSlot(SDL_FingerID finger, bool claim) {
    for (int i = 0; i < kFingerSlots; ++i) {
        if (fingerUsed_[i] && fingers_[i] == finger) {
            return i + 1;
        }
    }
    if (!claim) {
        return 0;
    }
    for (int i = 0; i < kFingerSlots; ++i) {
        if (!fingerUsed_[i]) {
            fingerUsed_[i] = true;
            fingers_[i] = finger;
            return i + 1;
        }
    }
    return 0;
}

bool SdlInput::translateFinger(const SDL_Event& event, engine::InputEvent& out) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    // SDL can echo the mouse as a finger too; the mouse is already touch 0.
    if (f.touchId == SDL_MOUSE_TOUCHID) {
        return false;
    }
    const bool down = event.type == SDL_FINGERDOWN;
    int slot = fingerSlot(f.fingerId, down);
    if (slot == 0) {
        return false;
    }
    if (event.type == SDL_FINGERUP) {
        fingerUsed_[slot - 1] = false;
    }
    int dw = 0, dh = 0;
    renderer_.drawableSize(dw, dh);
    out = {};
    out.kind = down                         ? Kind::TouchDown
               : event.type == SDL_FINGERUP ? Kind::TouchUp
                                            : Kind::TouchMove;
    out.touchId = slot;
    out.pixel = {f.x * dw, f.y * dh};
    return true;
}

bool SdlInput::translateKey(const SDL_KeyboardEvent& event, engine::InputEvent& out) {
    const SDL_Keycode key = event.keysym.sym;
    if (event.type == SDL_KEYUP) {
        return keyUpEvent(key, out);
    }
    if (key == SDLK_F11) {
        if (event.repeat || headless_ || !renderer_.isOpen()) {
            return false;
        }
        renderer_.toggleFullscreen();
        resize(out);
        return true;
    }
    return keyDownEvent(key, event.keysym.mod, event.repeat != 0, out);
}

bool SdlInput::translateWindow(const SDL_WindowEvent& event, engine::InputEvent& out) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return lifecycle(true, out);
    // Restoring a maximised window reports MAXIMIZED instead of RESTORED. Both
    // also follow an un-maximise, hence only after a minimise.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        return lifecycle(false, out);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resize(out);
        if (out.width <= 0 || out.height <= 0) {
            out.width = event.data1;
            out.height = event.data2;
        }
        return true;
    default:
        return false;
    }
}

bool SdlInput::lifecycle(bool toBackground, engine::InputEvent& out) {
    // Android sends both a window event and an app event for one pause; the
    // engine hears it once.
    if (toBackground == background_) {
        return false;
    }
    background_ = toBackground;
    if (toBackground) {
        // Fingers lifted while away never send their up. (The mouse keeps its
        // state: SDL still reports its release, and a stale hold ends at the
        // next release anyway.)
        fingerUsed_.fill(false);
    }
    out = {};
    out.kind = toBackground ? Kind::Background : Kind::Foreground;
    return true;
}

void SdlInput::resize(engine::InputEvent& out) const {
    out = {};
    out.kind = Kind::Resize;
    renderer_.drawableSize(out.width, out.height);
}

} // namespace backend
