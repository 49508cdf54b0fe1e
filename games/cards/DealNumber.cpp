/*
 * Keeps two numbers per game in the preference store as decimal text: the deal asked for and the
 * deal on the table. Both are read back through one parser, so malformed text counts as no number.
 */
#include "games/cards/DealNumber.h"

#include "engine/prefs/Prefs.h"

namespace cards {

namespace {
std::string requestKey(const std::string& game) {
    return "deal_request_" + game;
}
std::string currentKey(const std::string& game) {
    return "deal_number_" + game;
}
}  // namespace

void requestDeal(engine::Prefs& prefs, const std::string& game, std::uint32_t number) {
    prefs.setString(requestKey(game), std::to_string(number));
}

std::optional<std::uint32_t> takeRequestedDeal(engine::Prefs& prefs, const std::string& game) {
    if (!prefs.hasKey(requestKey(game))) return std::nullopt;
    const auto number = parseDealNumber(prefs.getString(requestKey(game), ""));
    // Deleted even when its text did not parse, so a bad request cannot come back at the next
    // deal.
    prefs.deleteKey(requestKey(game));
    return number;
}

void setCurrentDeal(engine::Prefs& prefs, const std::string& game, DealNumber deal) {
    prefs.setString(currentKey(game), std::to_string(deal.number));
}

DealNumber currentDeal(const engine::Prefs& prefs, const std::string& game) {
    const auto number = parseDealNumber(prefs.getString(currentKey(game), ""));
    // A stored "0" fails to parse, as does a missing key's empty text; both give 0.
    return {number ? *number : 0};
}

std::optional<std::uint32_t> parseDealNumber(const std::string& text) {
    // At most nine digits keep n within 32 bits; "007" passes as 7.
    if (text.empty() || text.size() > 9) return std::nullopt;
    std::uint32_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint32_t>(c - '0');
    }
    if (n == 0 || n > kMaxDealNumber) return std::nullopt;
    return n;
}

}  // namespace cards
