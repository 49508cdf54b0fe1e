// The speech object: its locale per language, the speech switch, and its life on a screen.
#include "app/TextToSpeechZarpo.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "tests/i18n/AppScreens.h"

namespace i18n {
namespace {

using app::TextToSpeechZarpo;
using engine::RecordingSpeech;

// A language code and the speech locale expected for it.
struct LocaleCase {
    const char* code;
    const char* locale;
};
// Found by GoogleTest through the type's namespace, so a failed case prints as "ca -> es-ES"
// instead of raw bytes.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << c.code << " -> " << c.locale;
}

class SpeechLocale : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(SpeechLocale, IsTheLanguagesOwnExceptCatalanSpokenAsSpanish) {
    EXPECT_EQ(TextToSpeechZarpo::getIdioma(GetParam().code), GetParam().locale);
}

// Besides Catalan, two groups differ from the plain pattern: Norwegian is stored as "no" but
// spoken as "nb-NO", and an unknown or empty code falls back to British English.
INSTANTIATE_TEST_SUITE_P(Languages, SpeechLocale,
                         ::testing::Values(LocaleCase{"es", "es-ES"}, LocaleCase{"ca", "es-ES"},
                                           LocaleCase{"it", "it-IT"}, LocaleCase{"hu", "hu-HU"},
                                           LocaleCase{"fr", "fr-FR"}, LocaleCase{"de", "de-DE"},
                                           LocaleCase{"pt", "pt-PT"}, LocaleCase{"en", "en-GB"},
                                           LocaleCase{"ru", "ru-RU"}, LocaleCase{"ro", "ro-RO"},
                                           LocaleCase{"pl", "pl-PL"}, LocaleCase{"nl", "nl-NL"},
                                           LocaleCase{"th", "th-TH"}, LocaleCase{"no", "nb-NO"},
                                           LocaleCase{"xx", "en-GB"}, LocaleCase{"", "en-GB"}));

// A screen with nothing on it but what a test asks for.
class SpeechObjectTest : public test::AppScreens {
  protected:
    // Two screens are needed because some tests leave one for the other to see what happens to the
    // speech object.
    SpeechObjectTest() {
        app.tree().registerScreen("Empty", [](engine::SceneTree&, engine::Node&) {});
        app.tree().registerScreen("Other", [](engine::SceneTree&, engine::Node&) {});
    }
    // Finds the current screen's speech object or makes it, so a bare call is enough to create
    // one. A reference from it must not be kept past a change of screen.
    TextToSpeechZarpo& speaker() { return TextToSpeechZarpo::instance(app.tree()); }
};

// A stored switch value and whether speech should be on with it; the name becomes part of the
// test's name.
struct SwitchCase {
    const char* name;
    int sonido;
    bool speaks;
};
void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << c.name;
}

// The fixture already derives from the GoogleTest base class, so only the parameter interface is
// added; TestWithParam would bring in that base a second time.
class SpeechSwitch : public SpeechObjectTest, public ::testing::WithParamInterface<SwitchCase> {};

// With the switch off, read still stops the service once but does not start it. The value 2 shows
// that on means exactly 1, not just any value other than zero.
TEST_P(SpeechSwitch, ReadSpeaksInTheCurrentLanguageOnlyWhileOnAndOtherwiseOnlyStops) {
    app.prefs().setInt(TextToSpeechZarpo::SO, GetParam().sonido);
    app.prefs().setString(Idioma::IDIOMA, "hu");
    // The preferences are set before this, so the speech object, made on the line after, finds the
    // switch and the language already in place.
    open("Empty");
    speaker().read("Szia");
    if (GetParam().speaks) {
        EXPECT_EQ(speech.spoken(), (std::vector<RecordingSpeech::Utterance>{{"Szia", "hu-HU"}}));
    } else {
        EXPECT_TRUE(speech.spoken().empty());
        EXPECT_EQ(speech.initialisations(), 0);
        EXPECT_EQ(speech.stops(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, SpeechSwitch,
                         ::testing::Values(SwitchCase{"Off", 0, false}, SwitchCase{"On", 1, true},
                                           SwitchCase{"AnythingElseIsOff", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The caller passes a tag, and the object itself looks up the French text and picks the French
// locale.
TEST_F(SpeechObjectTest, ReadTraduccionSpeaksTheTranslationOfTheTag) {
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    app.prefs().setString(Idioma::IDIOMA, "fr");
    open("Empty");
    speaker().readTraduccion("settings");
    EXPECT_EQ(speech.spoken(), (std::vector<RecordingSpeech::Utterance>{{"Paramètres", "fr-FR"}}));
}

TEST_F(SpeechObjectTest, SpeakStopsWhatIsBeingSaidBeforeTheNewText) {
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    open("Empty");
    speaker().speak("one");
    // The first speak may have stopped the service too, so the check is for one more stop than now
    // rather than for a total.
    const int stops = speech.stops();
    speaker().speak("two");
    EXPECT_EQ(speech.stops(), stops + 1);
    EXPECT_EQ(speech.spoken().back().text, "two");
}

// The two halves use different screens, since an object that has already started with speech off
// would not show what a new one does. No language is stored, so the locale is that of the default,
// English.
TEST_F(SpeechObjectTest, ItStartsTheServiceBeforeItsFirstFrameOnlyWhenTheSwitchIsOn) {
    open("Empty");
    speaker();
    frames(1);
    EXPECT_EQ(speech.initialisations(), 0);
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    open("Other");
    speaker();
    frames(1);
    EXPECT_EQ(speech.initialisations(), 1);
    EXPECT_EQ(speech.locale(), "en-GB");
}

// The speech object belongs to its screen. Leaving cuts off what is being said, and the new screen
// has no such object until one is asked for.
TEST_F(SpeechObjectTest, LeavingTheScreenStopsSpeechAndTheNextScreenHasANewObject) {
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    open("Empty");
    // This pointer is good until the other screen is opened, and is not used after that.
    TextToSpeechZarpo* first = &speaker();
    EXPECT_EQ(first->node().name(), "TextToSpeechZarpo");
    first->speak("hello");
    const int stops = speech.stops();
    open("Other");
    EXPECT_GT(speech.stops(), stops);
    EXPECT_EQ(app.tree().findByName("TextToSpeechZarpo"), nullptr);
    speaker().speak("again");
    EXPECT_NE(app.tree().findByName("TextToSpeechZarpo"), nullptr);
    EXPECT_EQ(speech.spoken().back().text, "again");
}

// Destroy takes the component off its node but leaves the node usable for the moment, which is why
// the test can still ask it for the component.
TEST_F(SpeechObjectTest, DestroyStopsSpeechAndTheNextRequestMakesAFreshObject) {
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    open("Empty");
    speaker().speak("hello");
    engine::Node& holder = speaker().node();
    const int stops = speech.stops();
    speaker().Destroy();
    EXPECT_GT(speech.stops(), stops);
    EXPECT_EQ(holder.getComponent<TextToSpeechZarpo>(), nullptr);
    // The old node still exists here, so a different address means that a new node was made and
    // not that memory was used again.
    EXPECT_NE(&speaker().node(), &holder);
}

// The value is read straight from the preferences with a fallback of -1, so the test would notice
// if saving kept the choice in the object alone.
TEST_F(SpeechObjectTest, SaveSoundWritesTheSwitchAsOneOrZero) {
    open("Empty");
    speaker().saveSound(true);
    EXPECT_EQ(app.prefs().getInt(TextToSpeechZarpo::SO, -1), 1);
    EXPECT_TRUE(speaker().isSound());
    speaker().saveSound(false);
    EXPECT_EQ(app.prefs().getInt(TextToSpeechZarpo::SO, -1), 0);
    speaker().openSettings();
    EXPECT_EQ(speech.settingsOpened(), 1);
    EXPECT_EQ(speaker().getEngineName(), "headless");
}

}  // namespace
}  // namespace i18n
