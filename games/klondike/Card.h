#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace klondike {

class CardMono;

// A Klondike card value: rank `numero` (1 is the ace) and suit `pal` (1 to 4).
class Card {
  public:
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    Card() = default;
    Card(std::int32_t numero, std::int32_t pal) : numero(numero), pal(pal) {}
    explicit Card(const CardMono& mono);
    // From the text form "numero#pal" ("7#3" and "07#3" are the same card); throws
    // std::invalid_argument on any other text.
    explicit Card(std::string_view text);

    // "07#3": the rank with at least two digits, "#", the suit.
    std::string ToString() const;
    // False for an absent card; otherwise the same rank and suit.
    bool Equals(const Card* other) const { return other && ToString() == other->ToString(); }
    // An absent card compares as smaller (1); otherwise by numero + 100 * pal.
    int CompareTo(const Card* other) const;
    std::int32_t GetHashCode() const { return numero + 100 * pal; }

    friend bool operator==(const Card& a, const Card& b) { return a.Equals(&b); }
    friend bool operator<(const Card& a, const Card& b) { return a.CompareTo(&b) < 0; }
};

}  // namespace klondike

template <>
struct std::hash<klondike::Card> {
    std::size_t operator()(const klondike::Card& c) const {
        return static_cast<std::size_t>(c.GetHashCode());
    }
};
