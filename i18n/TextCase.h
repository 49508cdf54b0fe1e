#pragma once

#include <string>
#include <string_view>

namespace i18n {

// Upper case of UTF-8 text by the rules of the language `languageCode` ("de", "ru", ...), full
// Unicode mapping included ("ß" becomes "SS"); scripts without case, such as Thai, pass unchanged.
std::string upperCase(std::string_view utf8, std::string_view languageCode);
// Lower case of UTF-8 text by the rules of the language `languageCode`.
std::string lowerCase(std::string_view utf8, std::string_view languageCode);

}  // namespace i18n
