/*
 * Checks upper and lower casing of UTF-8 text for a given language code. One table of word pairs
 * is run in both directions, and a second test lowers text with capitals in mixed places.
 */
#include "i18n/TextCase.h"

#include <gtest/gtest.h>

namespace i18n {
namespace {

TEST(TextCase, MapsEveryScriptOfTheLanguageTable) {
    const struct {
        const char* code;
        const char* lower;
        const char* upper;
    } cases[] = {
        {"es", "año señal", "AÑO SEÑAL"},
        {"fr", "été à noël", "ÉTÉ À NOËL"},
        {"de", "straße", "STRASSE"},  // full mapping: one letter becomes two
        {"pt", "ação", "AÇÃO"},
        {"ru", "закрыть ёлку", "ЗАКРЫТЬ ЁЛКУ"},
        {"hu", "hőérzet", "HŐÉRZET"},
        {"ca", "col·lecció", "COL·LECCIÓ"},
        {"ro", "mulțumesc și", "MULȚUMESC ȘI"},
        {"pl", "łatwe źdźbło", "ŁATWE ŹDŹBŁO"},
        {"nl", "één", "ÉÉN"},
        {"no", "blåbær", "BLÅBÆR"},
        {"th", "ตกลง", "ตกลง"},  // no case
    };
    for (const auto& c : cases) {
        EXPECT_EQ(upperCase(c.lower, c.code), c.upper) << c.code;
        // German can't make the way back: "STRASSE" lowers to "strasse", since a capital SS
        // doesn't tell whether it came from ß.
        if (std::string(c.code) != "de") {
            EXPECT_EQ(lowerCase(c.upper, c.code), c.lower) << c.code;
        }
    }
}

TEST(TextCase, LowerCaseOfCapitalisedWords) {
    EXPECT_EQ(lowerCase("Второй", "ru"), "второй");
    // Capitals in the middle of the text must be lowered as well as the first one, and accented
    // letters keep their accents.
    EXPECT_EQ(lowerCase("Ünnep Érme", "hu"), "ünnep érme");
    EXPECT_EQ(lowerCase("MIXED Text", "en"), "mixed text");
}

}  // namespace
}  // namespace i18n
