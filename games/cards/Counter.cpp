/*
 * Treats the shown text as the counter's only storage, so each change parses, adds, clamps at 0
 * and writes back.
 */
#include "games/cards/Counter.h"

#include <charconv>
#include <string>

#include "engine/ui/Text.h"

namespace cards {

int readCounter(const engine::ui::Text* text) {
    if (!text) return 0;
    int v = 0;
    const std::string& s = text->text();
    // Parsing stops at the first non-digit, so "12 x" reads 12; a number too big for int sets ec
    // and reads 0.
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() ? v : 0;
}

void addToCounter(engine::ui::Text* text, int delta) {
    if (!text) return;
    const int v = readCounter(text) + delta;
    text->setText(std::to_string(v < 0 ? 0 : v));
}

}  // namespace cards
