/*
 * Keeps the device's language, orientation and sleep setting. The constructor takes a locale from
 * the environment, or from SDL if no variable names one, and reduces it to a code and an English
 * language name. Orientation follows from the screen's size, and a sleep change is reported
 * through a callback.
 */
#include "engine/device/Device.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {

Device::Device() {
    setLanguageFromLocale(localeFromEnvironment());
}

std::string languageNameOf(const std::string& code) {
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},
        {"be", "Belarusian"},    {"bg", "Bulgarian"},     {"ca", "Catalan"},
        {"zh", "Chinese"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},
        {"fo", "Faroese"},       {"fi", "Finnish"},       {"fr", "French"},
        {"de", "German"},        {"el", "Greek"},         {"he", "Hebrew"},
        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},
        {"lv", "Latvian"},       {"lt", "Lithuanian"},    {"nb", "Norwegian"},
        {"nn", "Norwegian"},     {"no", "Norwegian"},     {"pl", "Polish"},
        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
        {"sr", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},
        {"th", "Thai"},          {"tr", "Turkish"},       {"uk", "Ukrainian"},
        {"vi", "Vietnamese"},
    };
    // The match is exact on lower-case codes; an empty or unlisted code gives "Unknown".
    auto it = names.find(code);
    return it == names.end() ? "Unknown" : it->second;
}

void Device::setLanguageFromLocale(const std::string& locale) {
    std::string code;
    // Keeps the leading letters only: "pt_BR.UTF-8" stops at the underscore and gives "pt", hence
    // "Portuguese". The casts matter because the character functions are undefined for negative
    // char values.
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" name no language.
    if (code == "c" || code == "posix") code.clear();
    languageCode_ = code;
    language_ = languageNameOf(code);
}

std::string Device::localeFromEnvironment() {
    // The first variable that names a language wins, so LANGUAGE outranks LANG; "de:en" gives
    // "de".
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (v && *v && std::string(v) != "C" && std::string(v) != "POSIX") {
            std::string s(v);
            return s.substr(0, s.find(':'));  // LANGUAGE may list several
        }
    }
    std::string found;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Copied into a string first, since the text is released together with the list.
        if (locales[0].language) found = locales[0].language;
        SDL_free(locales);
    }
    return found;
}

void Device::setScreenSize(int width, int height) {
    // A square screen counts as portrait.
    orientation_ = width > height ? Orientation::LandscapeLeft : Orientation::Portrait;
    deviceOrientation_ = orientation_;
}

void Device::setSleepTimeout(int seconds) {
    // Read before the assignment, so that the callback runs only when keepAwake() flips, not
    // whenever the timeout gets a new value.
    const bool wasAwake = keepAwake();
    sleepTimeout_ = seconds;
    if (wasAwake != keepAwake() && onKeepAwakeChanged) onKeepAwakeChanged(keepAwake());
}

}  // namespace engine
