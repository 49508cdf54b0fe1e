/*
 * Converts between a card's two numbers and its text form. Reading splits the text at the first
 * "#" and runs both pieces through one strict parser, which reports the whole text when either
 * piece fails.
 */
#include "games/cards/CardValue.h"

#include <charconv>
#include <stdexcept>

namespace cards::detail {

namespace {
std::int32_t parsePart(std::string_view s, std::string_view whole) {
    std::int32_t v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must fill its piece: "7x", an empty piece and a value beyond 32 bits all throw.
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size())
        throw std::invalid_argument("not a card: \"" + std::string(whole) + "\"");
    return v;
}
}  // namespace

void parseCard(std::string_view text, std::int32_t& numero, std::int32_t& pal) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos)
        throw std::invalid_argument("not a card: \"" + std::string(text) + "\"");
    numero = parsePart(text.substr(0, hash), text);
    const std::string_view rest = text.substr(hash + 1);
    // Without a second "#", find gives npos and substr takes the whole rest.
    pal = parsePart(rest.substr(0, rest.find('#')), text);
}

std::string cardText(std::int32_t numero, std::int32_t pal, RankText form) {
    std::string rank = std::to_string(numero);
    if (form == RankText::TwoDigits && numero >= 0 && numero < 10) rank.insert(0, "0");
    return rank + "#" + std::to_string(pal);
}

}  // namespace cards::detail
