/*
 * Changes case with ICU: the UTF-8 text becomes a UTF-16 string, is mapped as a whole under the
 * language's locale and is converted back, so its length in bytes may change.
 */
#include "i18n/TextCase.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace i18n {

namespace {
icu::UnicodeString fromUtf8(std::string_view utf8) {
    return icu::UnicodeString::fromUTF8(
        icu::StringPiece(utf8.data(), static_cast<std::int32_t>(utf8.size())));
}

std::string toUtf8(const icu::UnicodeString& s) {
    std::string out;
    s.toUTF8String(out);
    return out;
}

icu::Locale localeOf(std::string_view languageCode) {
    // Copied because ICU expects a null-terminated name, which a view does not guarantee.
    return icu::Locale(std::string(languageCode).c_str());
}
}  // namespace

std::string upperCase(std::string_view utf8, std::string_view languageCode) {
    icu::UnicodeString s = fromUtf8(utf8);
    s.toUpper(localeOf(languageCode));
    return toUtf8(s);
}

std::string lowerCase(std::string_view utf8, std::string_view languageCode) {
    icu::UnicodeString s = fromUtf8(utf8);
    s.toLower(localeOf(languageCode));
    return toUtf8(s);
}

}  // namespace i18n
