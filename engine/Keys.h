#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A key as the program sees it, whatever produced it: the window's keyboard or a script.
enum class Key {
    None,
    Escape,
    Enter,
    Space,
    Tab,
    Backspace,
    Delete,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    PageUp,
    PageDown,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Letter,  // `letter` holds 'a' to 'z'
    Digit,   // `letter` holds '0' to '9'
};

// A key pressed with its modifiers.
struct KeyPress {
    Key key = Key::None;
    char letter = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;

    bool plain() const { return !ctrl && !shift && !alt; }
    // True for this key with exactly these modifiers.
    bool is(Key k, bool withCtrl = false, bool withShift = false) const {
        return key == k && ctrl == withCtrl && shift == withShift && !alt;
    }
    bool isLetter(char c, bool withCtrl = false, bool withShift = false) const {
        return key == Key::Letter && letter == c && ctrl == withCtrl && shift == withShift && !alt;
    }
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// "ctrl+shift+z", "f2", "escape", "left", "a": modifiers ("ctrl", "shift", "alt") joined by "+"
// before one key name, any case. Empty for anything else.
std::optional<KeyPress> parseKeyPress(std::string_view text);
// The same text form, modifiers in the order ctrl, shift, alt.
std::string keyPressName(const KeyPress& press);

}  // namespace engine
