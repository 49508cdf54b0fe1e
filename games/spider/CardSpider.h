#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace spider {

class CardMonoSpider;

// A Spider card value: rank `numero` (1 is the ace, 13 the king) and suit `pal` (1 to 4).
// Spider rules never look at colours.
class CardSpider {
  public:
    std::int32_t numero = 0;
    std::int32_t pal = 0;

    CardSpider() = default;
    CardSpider(std::int32_t numero, std::int32_t pal) : numero(numero), pal(pal) {}
    explicit CardSpider(const CardMonoSpider& mono);
    // From the text form "numero#pal"; throws std::invalid_argument on any other text.
    explicit CardSpider(std::string_view text);

    // "13#4": rank and suit in plain decimal.
    std::string ToString() const;
    // False for an absent card; otherwise the same text form.
    bool Equals(const CardSpider* other) const { return other && ToString() == other->ToString(); }
    // An absent card compares as smaller (1); otherwise by numero + 100 * pal.
    int CompareTo(const CardSpider* other) const;
    std::int32_t GetHashCode() const { return numero + 100 * pal; }

    friend bool operator==(const CardSpider& a, const CardSpider& b) { return a.Equals(&b); }
    friend bool operator<(const CardSpider& a, const CardSpider& b) { return a.CompareTo(&b) < 0; }
};

}  // namespace spider

template <>
struct std::hash<spider::CardSpider> {
    std::size_t operator()(const spider::CardSpider& c) const {
        return static_cast<std::size_t>(c.GetHashCode());
    }
};
