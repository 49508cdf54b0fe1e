#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dialogs {

// The notification record as the service sends it and as the store keeps it: an ordered list
// of texts (id, type, package, message, picture id, picture, and whatever follows).
class NotificationRecord {
  public:
    // Separator of the stored form.
    static constexpr char kStoredSeparator = ';';

    // The service's answer, a JSON array of strings written without spaces: the first two and
    // the last two characters dropped and the rest split at every quote-comma-quote, empty
    // elements kept and escapes left as received. An answer shorter than four characters
    // gives no elements.
    static std::vector<std::string> fromAnswer(std::string_view text);
    // Whether the raw split above holds exactly the elements of the answer read as JSON, so
    // that no element was cut apart or run together: anything else is not a record.
    static bool answerIsSound(std::string_view text, const std::vector<std::string>& elements);
    // The stored text split at every ';'.
    static std::vector<std::string> fromStored(std::string_view text);
    // The elements joined with ';'; nullopt when an element holds a ';' and would shift the
    // elements after it when read back.
    static std::optional<std::string> toStored(const std::vector<std::string>& elements);
};

}  // namespace dialogs
