// The keys the game hears. Back is the back key (Escape, Backspace, the
// Android back key), heard when it is released; every other key is heard
// when it goes down, as a KeyPress with the modifiers held at that moment.
// Which physical keys these are is the platform's business.
#pragma once

namespace engine {

enum class KeyCode {
    Back,
    Up,
    Down,
    Left,
    Right,
    Enter,
    Space,
    Tab,
    Delete,
    // Digit0 .. Digit9 and A .. Z run in order (digitKey, letterKey).
    Digit0,
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Digit7,
    Digit8,
    Digit9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    // Help.
    F1,
};

// Bits of KeyPress::modifiers; either key of a pair counts.
namespace keymod {
inline constexpr unsigned kShift = 1;
inline constexpr unsigned kCtrl = 2;
inline constexpr unsigned kAlt = 4;
} // namespace keymod

struct KeyPress {
    KeyCode key = KeyCode::Back;
    unsigned modifiers = 0;

    // The key with no modifier held.
    bool is(KeyCode k) const { return key == k && modifiers == 0; }
    // The key with exactly these modifiers held.
    bool is(KeyCode k, unsigned mods) const { return key == k && modifiers == mods; }
    bool operator==(const KeyPress&) const = default;
};

// The key of digit 0..9 and of letter 'A'..'Z' (or 'a'..'z').
constexpr KeyCode digitKey(int digit) {
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Digit0) + digit);
}
constexpr KeyCode letterKey(char letter) {
    int offset = letter >= 'a' ? letter - 'a' : letter - 'A';
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + offset);
}
// The digit of Digit0..Digit9, -1 for any other key.
constexpr int digitOf(KeyCode key) {
    int n = static_cast<int>(key) - static_cast<int>(KeyCode::Digit0);
    return n >= 0 && n <= 9 ? n : -1;
}

} // namespace engine
