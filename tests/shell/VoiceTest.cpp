// What is read aloud beside the tables: a finish screen's result in each language, and the
// button or toggle the menus' focus comes to.
#include <gtest/gtest.h>

#include <string>

#include "app/TextToSpeechZarpo.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "i18n/Idioma.h"
#include "shell/FinishVoice.h"
#include "shell/FocusVoice.h"
#include "tests/engine/TreeFixture.h"

namespace shell {
namespace {

using engine::ui::Text;

// Builds small node trees, asks the shell for the sentence that belongs to them and compares it
// with the expected wording. The fixture picks the language through the preferences and hangs text
// nodes under the root. The language has to be set before any words are asked for, because the
// translations are loaded at that moment. The finish tests check both the composed sentence and
// what reached the recorded speech, and the focus test checks the words alone.
class Voice : public engine::test::TreeFixture {
  protected:
    void language(const char* code) {
        prefs->setString(i18n::Idioma::IDIOMA, code);
        i18n::Idioma::updateTranslations(*prefs);
    }
    Text& text(const char* name, const std::string& shown) {
        return tree.root().createChild(name).addComponent<Text>(shown, 1.0f);
    }
};

struct FinishCase {
    const char* language;
    const char* said;
};

// Voice already brings GoogleTest's Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FinishReading : public Voice, public ::testing::WithParamInterface<FinishCase> {};

// The five texts and the coin count go in by position: 653 is read as points, 102 as moves, 01:09
// as time, 3 as games won, 1060 as best score and 10 as coins. Swapping two of them changes the
// sentence.
TEST_P(FinishReading, SaysTheResultTheRecordsAndTheCoins) {
    language(GetParam().language);
    const FinishTexts shown{&text("P", "653"), &text("M", "102"),  &text("T", "01:09"),
                            &text("W", "3"),   &text("B", "1060"), 10};
    EXPECT_EQ(finishWords(tree, shown), GetParam().said);
    // Speech depends on this preference, so it must be saved before sayFinish; finishWords gives
    // its sentence without it.
    app::TextToSpeechZarpo::saveSound(*prefs, true);
    sayFinish(tree, shown);
    // Fatal on purpose: back() on an empty list is undefined.
    ASSERT_FALSE(speech.spoken().empty());
    EXPECT_EQ(speech.spoken().back().text, GetParam().said);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, FinishReading,
    ::testing::Values(FinishCase{"en",
                                 "Congratulations, you won! Points 653, moves 102, time 01:09. "
                                 "Games won 3, best score 1060. 10 coins won."},
                      FinishCase{"de",
                                 "Glückwunsch, gewonnen! Punkte 653, Züge 102, Zeit 01:09. "
                                 "Gewonnene Spiele 3, Bestwert 1060. 10 Münzen gewonnen."},
                      FinishCase{"th",
                                 "ยินดีด้วย คุณชนะแล้ว! คะแนน 653 ตา 102 เวลา 01:09 ชนะแล้ว 3 "
                                 "เกม คะแนนสูงสุด 1060 ได้รับ 10 เหรียญ"}),
    [](const auto& info) { return std::string(info.param.language); });

TEST_F(Voice, TheFinishIsSilentWhileReadingAloudIsOff) {
    language("en");
    // No preference is saved here, so the test also holds that reading aloud starts switched off.
    // Only the points text is given; the other four are null.
    sayFinish(tree, {&text("P", "1"), nullptr, nullptr, nullptr, nullptr, 10});
    EXPECT_TRUE(speech.spoken().empty());
}

TEST_F(Voice, AFocusedButtonSaysItsTextAToggleItsState) {
    language("en");
    engine::Node& play = tree.root().createChild("ButtonPlay");
    auto& button = play.addComponent<engine::ui::Button>();
    play.createChild("Label").addComponent<Text>("New game", 1.0f);
    engine::Node& row = tree.root().createChild("ToggleSonido");
    auto& toggle = row.addComponent<engine::ui::Toggle>();
    row.createChild("Label").addComponent<Text>("Read aloud", 1.0f);
    // Neither this button nor the bare one has a text below it. They differ only in node name, yet
    // the first is read as "menu" and the second as nothing.
    auto& menu = tree.root().createChild("ButtonMenu").addComponent<engine::ui::Button>();
    auto& bare = tree.root().createChild("ButtonBare").addComponent<engine::ui::Button>();
    EXPECT_EQ(focusedWords(tree, button), "New game");
    toggle.setIsOn(true);
    EXPECT_EQ(focusedWords(tree, toggle), "Read aloud, on");
    toggle.setIsOn(false);
    EXPECT_EQ(focusedWords(tree, toggle), "Read aloud, off");
    EXPECT_EQ(focusedWords(tree, menu), "menu");
    EXPECT_EQ(focusedWords(tree, bare), "");
    play.find("Label")->setActive(false);
    EXPECT_EQ(focusedWords(tree, button), "") << "a hidden text is not read";
}

}  // namespace
}  // namespace shell
