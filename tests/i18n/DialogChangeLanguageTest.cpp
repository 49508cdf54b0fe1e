// The language chooser on the settings screen: its fourteen buttons, choosing a language (the
// whole screen re-texted at once, the choice marked, speech re-initialised) and its panel.
#include "dialogs/DialogChangeLanguage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Logs.h"
#include "app/TextToSpeechZarpo.h"
#include "design/LanguageChooser.h"
#include "engine/Diagnostics.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "tests/app/LogLines.h"
#include "tests/i18n/AppScreens.h"

namespace i18n {
namespace {

using dialogs::DialogChangeLanguage;
using engine::RecordingSpeech;
using engine::ui::Button;
using ::testing::Contains;

// Path of the node that holds the language buttons; a button is reached by adding "/Button_" and
// its code.
constexpr char kGrid[] =
    "CanvasConfig/DialogsLibrary/DialogChangeLanguage/Body/ImageBackground/GridLanguages";

// Opens the settings screen for each test and gives short ways to read what it shows. The helpers
// look their nodes up afresh on each call, so they stay right after a test loads the screen again.
class ChooserTest : public test::AppScreens {
  protected:
    void SetUp() override {
        // The chooser's log line is checked; screens carrying start-up may have switched the
        // process's logging off.
        app::Logs::isDebug = true;
        // Loads the screen and runs three frames, so the chooser has started before a test touches
        // it.
        open("ConfigGameSceneZorarured");
    }
    DialogChangeLanguage& chooser() {
        return *at("CanvasConfig/DialogsLibrary/DialogChangeLanguage")
                    .getComponent<DialogChangeLanguage>();
    }
    // The part of the dialog that is shown and hidden. The dialog node above it is a separate
    // node, which one test switches off and on by itself.
    engine::Node& body() { return at("CanvasConfig/DialogsLibrary/DialogChangeLanguage/Body"); }
    std::string flagShown() {
        return at("CanvasConfig/RowLanguage/ButtonLanguage")
            .getComponent<engine::ui::Image>()
            ->picture();
    }
    std::string nameShown() { return textAt("CanvasConfig/RowLanguage/TextIdioma"); }
    // The normal colour of a language's button, which is how the chooser marks the current
    // language.
    engine::Color colourOf(const std::string& code) {
        return at(std::string(kGrid) + "/Button_" + code).getComponent<Button>()->colors().normal;
    }
    // Opens the chooser with its flag and picks a language, as a player does.
    void choose(const std::string& code) {
        // The order matters: the panel starts hidden, so the language button can take a press once
        // the flag has opened it.
        tap("ButtonLanguage");
        tap(std::string(kGrid) + "/Button_" + code);
    }
};

// The buttons, the pictures and the language table are parallel lists, so index i must mean the
// same language in each. A wrong order would make a button store another language's code.
TEST_F(ChooserTest, HoldsOneButtonPerLanguageInTableOrderWithItsFlagAndOwnName) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"es", "Español"}, {"en", "English"},   {"fr", "Français"}, {"it", "Italiano"},
        {"de", "Deutsch"}, {"pt", "Portugues"}, {"ru", "Pусский"},  {"hu", "Magyar"},
        {"ca", "Català"},  {"ro", "Românesc"},  {"pl", "Polski"},   {"nl", "Nederlands"},
        {"th", "ไทย"},     {"no", "Norsk"}};
    // The sizes are asserted first because the loop indexes the chooser's lists by the expected
    // table's length.
    ASSERT_EQ(chooser().buttons.size(), expected.size());
    ASSERT_EQ(chooser().banderas.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [code, name] = expected[i];
        const engine::Node& button = chooser().buttons[i]->node();
        EXPECT_EQ(button.name(), "Button_" + code);
        EXPECT_EQ(chooser().idiomes[i].idiomaID, code);
        EXPECT_EQ(chooser().idiomes[i].idiomaText, name);
        EXPECT_EQ(button.find("Flag")->getComponent<engine::ui::Image>()->picture(),
                  "flag_" + code);
        EXPECT_EQ(button.find("Label")->getComponent<engine::ui::Text>()->text(), name);
        EXPECT_EQ(chooser().banderas[i], "flag_" + code);
    }
    // The Russian name's first letter is the Latin P.
    EXPECT_EQ(chooser().idiomes[6].idiomaText.substr(0, 1), "P");
}

// Nothing is stored yet, so the language is the default, English, and its button carries the mark
// while the Spanish one stays white.
TEST_F(ChooserTest, TheFlagOpensThePanelWhichMarksTheCurrentLanguageAndCloseHidesIt) {
    EXPECT_FALSE(body().activeSelf());
    EXPECT_EQ(flagShown(), "flag_en");
    EXPECT_EQ(nameShown(), "English");
    tap("ButtonLanguage");
    // Checks the whole chain of parents, not just the node's own flag: a panel under an inactive
    // parent would not be seen.
    EXPECT_TRUE(body().activeInHierarchy());
    EXPECT_EQ(colourOf("en"), chooser().colorActualLanguage);
    EXPECT_EQ(colourOf("es"), engine::Color::white());
    tap("ButtonClose");
    EXPECT_FALSE(body().activeSelf());
}

// The press goes through the real input path at the toggle's centre, where the open panel has to
// catch it. The toggle starts off, so a press that got through would turn it on and fail the
// check.
TEST_F(ChooserTest, WhileOpenTheScreenBehindTakesNoPress) {
    tap("ButtonLanguage");
    auto* toggle = at("CanvasConfig/ToggleSpanishCards").getComponent<engine::ui::Toggle>();
    tap("CanvasConfig/ToggleSpanishCards");
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ChooserTest, ChoosingFrenchRetextsTheScreenAtOnceAndMarksFrench) {
    // Has to exist before the choice, since it collects the lines logged during its lifetime.
    const engine::DiagnosticsCapture log;
    choose("fr");
    EXPECT_EQ(app.prefs().getString(Idioma::IDIOMA, ""), "fr");
    EXPECT_EQ(textAt("CanvasConfig/TextTitle"), "Paramètres");
    EXPECT_EQ(textAt("CanvasConfig/ToggleSonido/Label"), "Lecture à voix haute");
    EXPECT_EQ(textAt("CanvasConfig/ButtonBack/Label"), "Retour");
    EXPECT_EQ(
        textAt("CanvasConfig/DialogsLibrary/DialogChangeLanguage/Body/ImageBackground/TextTitle"),
        "Langue");
    EXPECT_EQ(textAt("CanvasConfig/ToggleSpanishCards/Label"), "Cartes espagnoles");
    EXPECT_EQ(textAt("CanvasConfig/DialogsLibrary/DialogChangeLanguage/Body/ImageBackground/"
                     "ButtonClose/Text"),
              "Fermer");
    // Goes through the whole table, so it also catches a mark left behind on English, the language
    // that was current before.
    for (const auto& l : chooser().idiomes)
        EXPECT_EQ(colourOf(l.idiomaID),
                  l.idiomaID == "fr" ? chooser().colorActualLanguage : engine::Color::white())
            << l.idiomaID;
    EXPECT_EQ(flagShown(), "flag_fr");
    EXPECT_EQ(nameShown(), "Français");
    EXPECT_TRUE(body().activeSelf());  // the chooser stays open
    EXPECT_THAT(log.lines(), Contains("changeIdioma() fr"));
}

// With "xx" no table entry matches, so the flag keeps the picture it was built with and the name
// stays empty rather than showing a wrong language.
TEST_F(ChooserTest, ACodeNotInTheTableLeavesFlagAndNameAsDesigned) {
    app.prefs().setString(Idioma::IDIOMA, "xx");
    // SetUp has already shown the screen in English; loading it again makes it read the code just
    // stored.
    open("ConfigGameSceneZorarured");
    EXPECT_EQ(flagShown(), "flag_en");
    EXPECT_EQ(nameShown(), "");
}

// A stored code is read whatever its case, as the translation lookup reads it.
TEST_F(ChooserTest, AStoredCodeInAnyCaseShowsItsNameFlagAndMark) {
    const struct {
        const char* stored;
        const char* code;
        const char* name;
    } cases[] = {{"ES", "es", "Español"}, {"Fr", "fr", "Français"}, {"ca", "ca", "Català"}};
    // Each round stores a code and loads the screen anew, so the panel starts closed and has to be
    // opened before its colours are read. "ES" must end with the button "es" marked, though the
    // two strings differ.
    for (const auto& c : cases) {
        app.prefs().setString(Idioma::IDIOMA, c.stored);
        open("ConfigGameSceneZorarured");
        EXPECT_EQ(nameShown(), c.name) << c.stored;
        EXPECT_EQ(flagShown(), std::string("flag_") + c.code) << c.stored;
        tap("ButtonLanguage");
        for (const auto& l : chooser().idiomes)
            EXPECT_EQ(colourOf(l.idiomaID),
                      l.idiomaID == c.code ? chooser().colorActualLanguage : engine::Color::white())
                << c.stored << " " << l.idiomaID;
    }
}

// SetUp opened the screen while speech was off, so the choice itself has to start the service, in
// the new language's locale. Comparing the whole list shows that the name is said once and nothing
// else is said.
TEST_F(ChooserTest, WithSpeechOnAChoiceReinitialisesSpeechAndSaysTheLanguage) {
    app.prefs().setInt(app::TextToSpeechZarpo::SO, 1);
    app::test::LogLines log;
    choose("ru");
    EXPECT_EQ(speech.locale(), "ru-RU");
    EXPECT_EQ(speech.spoken(), (std::vector<RecordingSpeech::Utterance>{{"Pусский", "ru-RU"}}));
    EXPECT_THAT(log.lines(), ::testing::Contains("changeIdioma() ru"));
}

// Switching the dialog off and on runs its showing code a second time. If that added its listeners
// again, one tap would run the action twice, so each button must still have exactly one.
TEST_F(ChooserTest, ShowingItAgainGivesNoButtonASecondAction) {
    engine::Node& dialog = at("CanvasConfig/DialogsLibrary/DialogChangeLanguage");
    dialog.setActive(false);
    dialog.setActive(true);
    frames(1);
    EXPECT_EQ(at("ButtonLanguage").getComponent<Button>()->listenerCount(), 1u);
    for (const Button* b : chooser().buttons) EXPECT_EQ(b->listenerCount(), 1u);
}

// The chooser alone, as a menu carries it: no speech object on the screen.
TEST_F(ChooserTest, AChoiceOnAScreenWithoutSpeechCreatesTheSpeechObjectButWithSpeechOffNoService) {
    // Registers a screen that holds nothing but the chooser, to show that it does not depend on
    // other parts of the settings screen.
    app.tree().registerScreen("Menu", [](engine::SceneTree&, engine::Node& root) {
        design::buildLanguageChooser(root, nullptr, nullptr);
    });
    open("Menu");
    // The precondition of the test: without it, finding the object at the end would not prove that
    // the choice made it.
    ASSERT_EQ(app.tree().findByName("TextToSpeechZarpo"), nullptr);
    auto& menuChooser = *at("DialogChangeLanguage").getComponent<DialogChangeLanguage>();
    menuChooser.showDialog();
    app::test::LogLines log;
    // Index 12 is Thai, counting from Spanish at 0. The call is direct and no frame runs before
    // the checks, so the storing, the logging and the making of the speech object all happen
    // within it.
    menuChooser.choose(12);
    EXPECT_EQ(app.prefs().getString(Idioma::IDIOMA, ""), "th");
    EXPECT_THAT(log.lines(), ::testing::Contains("changeIdioma() th"));
    EXPECT_NE(app.tree().findByName("TextToSpeechZarpo"), nullptr);
    // The object exists but the speech switch is off, so the service must stay untouched.
    EXPECT_EQ(speech.initialisations(), 0);
    EXPECT_TRUE(speech.spoken().empty());
}

}  // namespace
}  // namespace i18n
