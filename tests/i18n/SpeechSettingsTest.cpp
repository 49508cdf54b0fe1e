// The speech switch on the settings screen, and what the screen reads aloud.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TextToSpeechZarpo.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Toggle.h"
#include "tests/i18n/AppScreens.h"

namespace i18n {
namespace {

using app::TextToSpeechZarpo;
using engine::RecordingSpeech;

// Needs nothing beyond the shared run. The tests set the preferences before opening the screen,
// because the screen reads them as it starts.
class SpeechSettingsTest : public test::AppScreens {};

TEST_F(SpeechSettingsTest, TheSwitchShowsTheStoredChoiceAndTurningItOnSaysItsCaption) {
    open("ConfigGameSceneZorarured");
    auto* toggle = at("CanvasConfig/ToggleSonido").getComponent<engine::ui::Toggle>();
    EXPECT_FALSE(toggle->isOn());
    tap("CanvasConfig/ToggleSonido");
    // The fallback of -1 is neither on nor off, so the check fails if nothing was stored.
    EXPECT_EQ(app.prefs().getInt(TextToSpeechZarpo::SO, -1), 1);
    EXPECT_EQ(speech.spoken(), (std::vector<RecordingSpeech::Utterance>{{"Read aloud", "en-GB"}}));
    // Stops are compared with an earlier count, since turning speech on may already have stopped
    // something.
    const int stops = speech.stops();
    tap("CanvasConfig/ToggleSonido");
    EXPECT_EQ(app.prefs().getInt(TextToSpeechZarpo::SO, -1), 0);
    EXPECT_EQ(speech.spoken().size(), 1u);
    EXPECT_GT(speech.stops(), stops);  // turning it off silences what was being said
    open("ConfigGameSceneZorarured");
    // Loading the screen again proves that the switch is read from the preferences and not kept by
    // the old toggle.
    EXPECT_FALSE(at("CanvasConfig/ToggleSonido").getComponent<engine::ui::Toggle>()->isOn());
}

// The expected list is built from the labels on the screen, and the whole list is compared, so an
// extra or missing utterance fails too.
TEST_F(SpeechSettingsTest, WithSpeechOnEveryChoiceSaysItsCaptionInTheCurrentLanguage) {
    app.prefs().setInt(TextToSpeechZarpo::SO, 1);
    app.prefs().setString(Idioma::IDIOMA, "de");
    open("ConfigGameSceneZorarured");
    EXPECT_EQ(speech.locale(), "de-DE");  // started before the screen's first frame
    std::vector<RecordingSpeech::Utterance> expected;
    for (const char* row :
         {"ToggleSpanishCards", "ToggleDestapades3Cartes", "ToggleEasyMovements"}) {
        tap(std::string("CanvasConfig/") + row);
        expected.push_back({textAt(std::string("CanvasConfig/") + row + "/Label"), "de-DE"});
    }
    EXPECT_EQ(speech.spoken(), expected);
    // Ties a label to the translation table; without this, an untranslated label that was read
    // aloud as it stands would pass.
    EXPECT_EQ(expected.front().text, Idioma::getText(app.prefs(), "spanish_cards"));
}

TEST_F(SpeechSettingsTest, WithSpeechOffTheChoicesSayNothing) {
    open("ConfigGameSceneZorarured");
    tap("CanvasConfig/ToggleEasyMovements");
    EXPECT_TRUE(speech.spoken().empty());
    // With speech off the service is not even started.
    EXPECT_EQ(speech.initialisations(), 0);
}

}  // namespace
}  // namespace i18n
