/*
 * Checks how translated texts are loaded, looked up and stored as a language choice. A test saves
 * a language code in in-memory preferences and loads a tab-separated fixture, whose column for
 * that code fills one static table; lookups then read that table. Because the table is shared by
 * the whole process, the fixture empties it before and after each test. The code must be saved
 * before the load, since the load picks its column by it. One test skips the explicit load, to
 * show that the first lookup reads the app's own resource.
 */
#include "i18n/Idioma.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/device/Device.h"
#include "engine/prefs/Prefs.h"

namespace i18n {
namespace {

const std::filesystem::path kFixtures = std::filesystem::path(TEST_FIXTURES_DIR) / "i18n";

// The table is static and lives for the whole run: each test starts and ends with it empty, so
// that no fixture text leaks into another suite.
class IdiomaTest : public ::testing::Test {
  protected:
    void SetUp() override { Idioma::translations().clear(); }
    void TearDown() override { Idioma::translations().clear(); }

    // Does not empty the table, so a second load in the same test works on top of the first; the
    // tests about short lines and missing files rely on that.
    void load(const std::string& code, const std::string& fixture) {
        prefs->setString(Idioma::IDIOMA, code);
        Idioma::updateTranslations(*prefs, kFixtures / fixture);
    }

    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::inMemory();
};

// Columns count from 0 and column 0 holds the tags, so the first language is 1. An unknown code,
// an empty one and even "tag", which matches the header of column 0, must all give 1: answering 0
// would show tags as if they were translations.
TEST(IdiomaColumn, HeaderMatchIgnoresCaseAndUnknownCodesReadTheFirstColumn) {
    const std::string header = "tag\tES\ten\tfr";
    const struct {
        const char* code;
        int column;
    } cases[] = {{"es", 1}, {"ES", 1}, {"en", 2}, {"EN", 2},
                 {"fr", 3}, {"de", 1}, {"", 1},   {"tag", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(Idioma::getPosicioIdioma(header, c.code), c.column) << c.code;
}

// "de" has no column in this fixture, so it reads the first one, Spanish, and gives "Hola".
TEST_F(IdiomaTest, SavedCodeSelectsItsColumn) {
    const struct {
        const char* code;
        const char* text;
    } cases[] = {{"es", "Hola"}, {"en", "Hello"}, {"fr", "Bonjour"}, {"de", "Hola"}};
    for (const auto& c : cases) {
        load(c.code, "columns.tsv");
        EXPECT_EQ(Idioma::getText(*prefs, "hello"), c.text) << c.code;
    }
}

TEST_F(IdiomaTest, TextsKeepTheirSpacesAndTagsAreTrimmed) {
    load("fr", "rules.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "padded"), "  Texte espacé  ");
    // The spaces around the tag were trimmed on loading but are not trimmed from the question, so
    // this lookup misses and gives back the tag exactly as asked, spaces included.
    EXPECT_EQ(Idioma::getText(*prefs, "  padded  "), "  padded  ");  // lookup is exact
}

// A lookup never answers with an empty or blank text: it falls back to the tag, so a gap in the
// resource is visible on the screen.
TEST_F(IdiomaTest, BlankOrMissingTranslationsAnswerTheTag) {
    load("fr", "rules.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "blank"), "blank");  // spaces only, after a lone CR
    EXPECT_EQ(Idioma::getText(*prefs, "absent"), "absent");
    load("en", "rules.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "empty_field"), "empty_field");  // two tabs in a row
    EXPECT_EQ(Idioma::getText(*prefs, "blank"), "Blank");
}

TEST_F(IdiomaTest, BreakMarksBecomeLineFeeds) {
    load("fr", "rules.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "twolines"), "Première\nSeconde");
    // This tag has no entry, so the answer is the tag itself, and the break mark is replaced in
    // that fallback too.
    EXPECT_EQ(Idioma::getText(*prefs, "untranslated<br>tag"), "untranslated\ntag");
}

// Loading French twice must not lose "Court" just because the second file's line ends before the
// French column. The other lines of that file still take effect.
TEST_F(IdiomaTest, LinesWithTooFewFieldsKeepAnEarlierEntry) {
    load("fr", "earlier.tsv");
    load("fr", "rules.tsv");  // "short" has no French field here
    EXPECT_EQ(Idioma::getText(*prefs, "short"), "Court");
    EXPECT_EQ(Idioma::getText(*prefs, "twolines"), "Première\nSeconde");
    load("en", "rules.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "short"), "Only English");
}

// The code is now "en" but the file does not exist, so the French text from the first load is
// still the answer.
TEST_F(IdiomaTest, MissingResourceLeavesTheTableAsItIs) {
    load("fr", "earlier.tsv");
    load("en", "no-such-file.tsv");
    EXPECT_EQ(Idioma::getText(*prefs, "short"), "Court");
}

TEST_F(IdiomaTest, FirstLookupLoadsTheAppResource) {
    prefs->setString(Idioma::IDIOMA, Idioma::FRENCH);
    const std::string closeFr = Idioma::getText(*prefs, "close");
    EXPECT_FALSE(Idioma::translations().empty());
    // A missing tag is answered with the tag, so this shows that a real translation was found.
    EXPECT_NE(closeFr, "close");
    // No load follows the saving, yet the next lookup must answer in Russian: saving a language
    // may not leave the old texts in use.
    Idioma::saveIdioma(*prefs, Idioma::RUSSIAN);
    EXPECT_NE(Idioma::getText(*prefs, "close"), closeFr);
}

// The expected texts hold accented Latin, Cyrillic and Thai letters, which conversion of single
// ASCII bytes could not handle.
TEST_F(IdiomaTest, UpperCaseFollowsTheLanguage) {
    const struct {
        const char* code;
        const char* upper;
    } cases[] = {{"en", "OK"},      {"fr", "TRÈS BIEN"}, {"de", "SCHLIESSEN"},
                 {"ru", "ЗАКРЫТЬ"}, {"th", "ตกลง"},      {"ca", "COL·LECCIÓ"}};
    for (const auto& c : cases) {
        load(c.code, "words.tsv");
        EXPECT_EQ(Idioma::getTextUp(*prefs, "OK"), c.upper) << c.code;
    }
}

// English is a default that is answered but not stored, so the app can still tell a first start
// from a player who chose English.
TEST_F(IdiomaTest, FreshInstallReadsEnglishAndHasNoSavedLanguage) {
    EXPECT_EQ(Idioma::getIdioma(*prefs), "en");
    EXPECT_FALSE(Idioma::isSavedIdioma(*prefs));
    Idioma::saveIdioma(*prefs, Idioma::GERMAN);
    EXPECT_TRUE(Idioma::isSavedIdioma(*prefs));
    EXPECT_EQ(prefs->getString("IDIOMA"), "de");
}

// The five are Portuguese, French, German, Italian and Spanish; the rest store English, even
// Catalan and Russian, which the app can show. "ca_ES" counts as Catalan because the part before
// the underscore decides, not the country.
TEST_F(IdiomaTest, FirstStartStoresTheDeviceLanguageWhenItIsOneOfFive) {
    const struct {
        const char* locale;
        const char* language;
        const char* stored;
    } cases[] = {
        {"ca_ES.UTF-8", "Catalan", "en"}, {"pt_BR.UTF-8", "Portuguese", "pt"},
        {"fr_FR", "French", "fr"},        {"de", "German", "de"},
        {"it_IT.UTF-8", "Italian", "it"}, {"es_ES", "Spanish", "es"},
        {"ru_RU.UTF-8", "Russian", "en"}, {"nl_NL", "Dutch", "en"},
        {"C", "Unknown", "en"},
    };
    for (const auto& c : cases) {
        engine::Device device;
        device.setLanguageFromLocale(c.locale);
        EXPECT_EQ(device.language(), c.language) << c.locale;
        // New preferences for each case, so no earlier language is found. The "unset" fallback
        // below tells a stored "en" from nothing stored.
        auto fresh = engine::Prefs::inMemory();
        Idioma::saveIdioma(*fresh, device);
        EXPECT_EQ(fresh->getString("IDIOMA", "unset"), c.stored) << c.locale;
    }
}

}  // namespace
}  // namespace i18n
