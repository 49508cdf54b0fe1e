#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace cards {

// How a card's rank is written in its text form: "07#3" or "7#3".
enum class RankText { TwoDigits, Plain };

namespace detail {
// "numero#pal" read back; throws std::invalid_argument on any other text. Pieces after a
// second "#" play no part.
void parseCard(std::string_view text, std::int32_t& numero, std::int32_t& pal);
std::string cardText(std::int32_t numero, std::int32_t pal, RankText form);
}  // namespace detail

class CardValueBase {};

// A card value: rank `numero` (1 is the ace) and suit `pal` (1 to 4), its text form "numero#pal"
// (also the card node's name), equality on the fields, an order and a hash by
// numero + 100 * pal. `Card` is the game's own card class, which adds its constructors and,
// where its rules ask, a colour.
template <class Card, RankText Form>
class CardValue : public CardValueBase {
  public:
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    CardValue() = default;
    CardValue(std::int32_t numero, std::int32_t pal) : numero(numero), pal(pal) {}
    // From the text form ("7#3" and "07#3" are the same card); throws std::invalid_argument on
    // any other text.
    explicit CardValue(std::string_view text) { detail::parseCard(text, numero, pal); }

    std::string ToString() const { return detail::cardText(numero, pal, Form); }
    // False for an absent card; otherwise the same rank and suit.
    bool Equals(const Card* other) const {
        return other && numero == other->numero && pal == other->pal;
    }
    // An absent card compares as smaller (1); otherwise by numero + 100 * pal.
    int CompareTo(const Card* other) const {
        if (!other) return 1;
        const int a = GetHashCode(), b = other->GetHashCode();
        return a < b ? -1 : a > b ? 1 : 0;
    }
    std::int32_t GetHashCode() const { return numero + 100 * pal; }

    friend bool operator==(const Card& a, const Card& b) { return a.Equals(&b); }
    friend bool operator<(const Card& a, const Card& b) { return a.CompareTo(&b) < 0; }
};

}  // namespace cards

template <class Card>
requires std::derived_from<Card, cards::CardValueBase>
struct std::hash<Card> {
    std::size_t operator()(const Card& c) const {
        return static_cast<std::size_t>(c.GetHashCode());
    }
};
