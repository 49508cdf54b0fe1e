/*
 * Converts card values to and from text and orders them by suit, then rank. Both halves of the
 * text pass through one strict parser, so a malformed card throws.
 */
#include "games/spider/CardSpider.h"

#include <charconv>
#include <stdexcept>

#include "games/spider/CardMonoSpider.h"

namespace spider {

namespace {
std::int32_t parsePart(std::string_view s, std::string_view whole) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // from_chars stops at the first character that does not fit, so "13x" reads 13; comparing
    // `ptr` with the end rejects it.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw std::invalid_argument("not a card: \"" + std::string(whole) + "\"");
    return v;
}
}  // namespace

CardSpider::CardSpider(const CardMonoSpider& mono) : numero(mono.numero), pal(mono.pal) {}

CardSpider::CardSpider(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos)
        throw std::invalid_argument("not a card: \"" + std::string(text) + "\"");
    numero = parsePart(text.substr(0, hash), text);
    pal = parsePart(text.substr(hash + 1), text);
}

std::string CardSpider::ToString() const {
    return std::to_string(numero) + "#" + std::to_string(pal);
}

int CardSpider::CompareTo(const CardSpider* other) const {
    if (!other) return 1;
    // The suit weighs more: 13#1 gives 113 and sorts before 1#2, which gives 201.
    const int a = GetHashCode(), b = other->GetHashCode();
    return a < b ? -1 : a > b ? 1 : 0;
}

}  // namespace spider
