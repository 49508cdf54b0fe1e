/*
 * Converts a card to and from its "numero#pal" text and orders cards by one number built from both
 * parts. The text constructor splits at the first "#" and has parsePart check each piece, so a
 * malformed text throws instead of giving a half-read card.
 */
#include "games/klondike/Card.h"

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "games/klondike/CardMono.h"

namespace klondike {

namespace {
std::int32_t parsePart(std::string_view s, std::string_view whole) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character it can't use, so the end pointer must be compared
    // too; otherwise "7x" would pass as 7.
    if (ec != std::errc() || ptr != s.data() + s.size() || s.empty())
        throw std::invalid_argument("not a card: \"" + std::string(whole) + "\"");
    return v;
}
}  // namespace

Card::Card(const CardMono& mono) : numero(mono.numero), pal(mono.pal) {}

Card::Card(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos)
        throw std::invalid_argument("not a card: \"" + std::string(text) + "\"");
    numero = parsePart(text.substr(0, hash), text);
    // Pieces after a second "#" play no part.
    std::string_view rest = text.substr(hash + 1);
    // For "7#3#9" rest is "3#9" and the piece taken is "3". Without a second "#", find gives npos
    // and substr takes everything.
    pal = parsePart(rest.substr(0, rest.find('#')), text);
}

std::string Card::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d#%d", numero, pal);
    return buf;
}

int Card::CompareTo(const Card* other) const {
    if (!other) return 1;
    // Suit weighs more than rank: rank 12 of suit 1 gives 112, below the ace of suit 2 at 201.
    const int a = GetHashCode(), b = other->GetHashCode();
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace klondike
