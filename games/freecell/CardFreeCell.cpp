/*
 * Turns card values into text and back and puts them in order. The text constructor splits at the
 * first "#" and has parsePart read each half; a failure throws, so no half-read card is left.
 */
#include "games/freecell/CardFreeCell.h"

#include <charconv>
#include <stdexcept>

#include "games/freecell/CardMonoFreeCell.h"

namespace freecell {

namespace {
// from_chars stops quietly at the first character that is no digit, so the end pointer is checked
// too: "7x" would otherwise pass as 7.
std::int32_t parsePart(std::string_view s, std::string_view whole) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw std::invalid_argument("not a card: \"" + std::string(whole) + "\"");
    return v;
}
}  // namespace

CardFreeCell::CardFreeCell(const CardMonoFreeCell& mono) : numero(mono.numero), pal(mono.pal) {}

CardFreeCell::CardFreeCell(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos)
        throw std::invalid_argument("not a card: \"" + std::string(text) + "\"");
    numero = parsePart(text.substr(0, hash), text);
    // Pieces after a second "#" play no part.
    const std::string_view rest = text.substr(hash + 1);
    pal = parsePart(rest.substr(0, rest.find('#')), text);
}

std::string CardFreeCell::ToString() const {
    return std::to_string(numero) + "#" + std::to_string(pal);
}

// Suit weighs more than rank: 13#1 gives 113 and sorts before 1#2 with 201.
int CardFreeCell::CompareTo(const CardFreeCell* other) const {
    if (!other) return 1;
    const int a = GetHashCode(), b = other->GetHashCode();
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace freecell
