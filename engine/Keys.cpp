/*
 * Converts between the written form of a key press and a KeyPress, in both directions, through one
 * shared name table. Parsing folds the text to lower case, strips modifiers from the left up to
 * the last plus sign, then reads the rest as one letter or digit or as a table name.
 */
#include "engine/Keys.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {
// keyPressName prints the first name found for a key, so "return" must stay after "enter": both
// parse to Key::Enter, which prints as "enter".
constexpr std::array<std::pair<std::string_view, Key>, 27> kNames{{
    {"escape", Key::Escape},
    {"enter", Key::Enter},
    {"space", Key::Space},
    {"tab", Key::Tab},
    {"backspace", Key::Backspace},
    {"delete", Key::Delete},
    {"left", Key::Left},
    {"right", Key::Right},
    {"up", Key::Up},
    {"down", Key::Down},
    {"home", Key::Home},
    {"end", Key::End},
    {"pageup", Key::PageUp},
    {"pagedown", Key::PageDown},
    {"f1", Key::F1},
    {"f2", Key::F2},
    {"f3", Key::F3},
    {"f4", Key::F4},
    {"f5", Key::F5},
    {"f6", Key::F6},
    {"f7", Key::F7},
    {"f8", Key::F8},
    {"f9", Key::F9},
    {"f10", Key::F10},
    {"f11", Key::F11},
    {"f12", Key::F12},
    {"return", Key::Enter},
}};

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace

std::optional<KeyPress> parseKeyPress(std::string_view text) {
    KeyPress press;
    // `rest` and `mod` are views into this string, so it must outlive the loop.
    const std::string all = lower(text);
    std::string_view rest = all;
    for (;;) {
        const auto plus = rest.find('+');
        if (plus == std::string_view::npos) break;
        const std::string_view mod = rest.substr(0, plus);
        bool* flag = mod == "ctrl" || mod == "control" ? &press.ctrl
                     : mod == "shift"                  ? &press.shift
                     : mod == "alt"                    ? &press.alt
                                                       : nullptr;
        if (!flag || *flag) return std::nullopt;  // unknown or repeated modifier
        *flag = true;
        rest = rest.substr(plus + 1);
    }
    // "Ctrl+Shift+Z" arrives here as "z" with ctrl and shift set; "ctrl+" leaves an empty rest,
    // which matches nothing and fails.
    if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0]))) {
        press.key = std::isdigit(static_cast<unsigned char>(rest[0])) ? Key::Digit : Key::Letter;
        press.letter = rest[0];
        return press;
    }
    for (const auto& [name, key] : kNames)
        if (rest == name) {
            press.key = key;
            return press;
        }
    return std::nullopt;
}

std::string keyPressName(const KeyPress& press) {
    std::string out;
    if (press.ctrl) out += "ctrl+";
    if (press.shift) out += "shift+";
    if (press.alt) out += "alt+";
    if (press.key == Key::Letter || press.key == Key::Digit) return out + press.letter;
    for (const auto& [name, key] : kNames)
        if (key == press.key) return out + std::string(name);
    // Key::None ends here; "none" is not in kNames, so parseKeyPress rejects it.
    return out + "none";
}

}  // namespace engine
