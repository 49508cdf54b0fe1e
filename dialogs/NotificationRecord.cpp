/*
 * Converts a notification record between the service's answer, a list of texts and the stored
 * line. An answer goes through fromAnswer(), whose plain text split answerIsSound() then checks
 * against a real JSON parse; toStored() and fromStored() handle the saved form. The functions keep
 * no state, and failures come back as an empty list, false or nullopt.
 */
#include "dialogs/NotificationRecord.h"

#include <nlohmann/json.hpp>

namespace dialogs {

namespace {
// Gives one element more than there are separators, so "a;;b" becomes "a", "" and "b", and a text
// without a separator comes back whole.
std::vector<std::string> splitAt(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    parts.emplace_back(text.substr(from));
    return parts;
}
}  // namespace

std::vector<std::string> NotificationRecord::fromAnswer(std::string_view text) {
    // The size is unsigned, so subtracting 4 from a shorter text would wrap round to a huge
    // length.
    if (text.size() < 4) return {};
    // For ["a","b"], nine characters long, the five from index 2 are a","b and split into a and b.
    return splitAt(text.substr(2, text.size() - 4), "\",\"");
}

bool NotificationRecord::answerIsSound(std::string_view text,
                                       const std::vector<std::string>& elements) {
    // With exceptions switched off, malformed text yields a discarded value, which is not an array
    // and so fails the next test.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    // A space after the comma, as in ["a", "b"], leaves the raw split with one element against two
    // in the JSON, and the answer is refused.
    if (!json.is_array() || json.size() != elements.size()) return false;
    for (std::size_t i = 0; i < json.size(); ++i) {
        if (!json[i].is_string()) return false;
        // Escapes stay as received, so only an element without any may be compared as is.
        if (elements[i].find('\\') == std::string::npos &&
            json[i].get<std::string>() != elements[i])
            return false;
    }
    return true;
}

std::vector<std::string> NotificationRecord::fromStored(std::string_view text) {
    return splitAt(text, std::string_view(&kStoredSeparator, 1));
}

std::optional<std::string> NotificationRecord::toStored(const std::vector<std::string>& elements) {
    std::string out;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        if (elements[i].find(kStoredSeparator) != std::string::npos) return std::nullopt;
        if (i > 0) out += kStoredSeparator;
        out += elements[i];
    }
    return out;
}

}  // namespace dialogs
