#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace freecell {

class CardMonoFreeCell;

// A FreeCell card value: rank `numero` (1 is the ace, 13 the king) and suit `pal` (1 to 4).
class CardFreeCell {
  public:
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    CardFreeCell() = default;
    CardFreeCell(std::int32_t numero, std::int32_t pal) : numero(numero), pal(pal) {}
    explicit CardFreeCell(const CardMonoFreeCell& mono);
    // From the text form "numero#pal" ("7#3" and "07#3" are the same card); throws
    // std::invalid_argument on any other text.
    explicit CardFreeCell(std::string_view text);

    // 1 for suits 2 and 3, 0 for suits 1 and 4: the rules only ask whether two colours differ.
    int getColor() const { return pal == 2 || pal == 3 ? 1 : 0; }

    // "7#3": the rank and the suit in plain decimal, no leading zero; also the card node's name.
    std::string ToString() const;
    // False for an absent card; otherwise the same text form.
    bool Equals(const CardFreeCell* other) const {
        return other && ToString() == other->ToString();
    }
    // An absent card compares as smaller (1); otherwise by numero + 100 * pal.
    int CompareTo(const CardFreeCell* other) const;
    std::int32_t GetHashCode() const { return numero + 100 * pal; }

    friend bool operator==(const CardFreeCell& a, const CardFreeCell& b) { return a.Equals(&b); }
    friend bool operator<(const CardFreeCell& a, const CardFreeCell& b) {
        return a.CompareTo(&b) < 0;
    }
};

}  // namespace freecell

template <>
struct std::hash<freecell::CardFreeCell> {
    std::size_t operator()(const freecell::CardFreeCell& c) const {
        return static_cast<std::size_t>(c.GetHashCode());
    }
};
