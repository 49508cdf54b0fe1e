#pragma once

#include <string>
#include <string_view>

namespace i18n {

// Upper case of UTF-8 text in the language `languageCode` ("de", "ru", ...), full Unicode mapping
// included ("ß" becomes "SS"); scripts without case, such as Thai, pass unchanged. None of the
// program's languages has case rules of its own, so the mapping is the same for each.
std::string upperCase(std::string_view utf8, std::string_view languageCode);
// Lower case of UTF-8 text in the language `languageCode`.
std::string lowerCase(std::string_view utf8, std::string_view languageCode);

}  // namespace i18n
