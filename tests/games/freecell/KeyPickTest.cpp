// A run picked up with the keys that is longer than the free places allow is refused with the
// reason the table's own message gives, and the table stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TextToSpeechZarpo.h"
#include "engine/Keys.h"
#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/speech/Speech.h"
#include "games/cards/KeyboardPlay.h"
#include "games/freecell/CanvasGameFreeCell.h"
#include "i18n/Idioma.h"
#include "tests/games/freecell/FreeCellFixture.h"

namespace freecell::test {
namespace {

using FreeCellKeys = FreeCellFixture;

TEST_F(FreeCellKeys, ARunTooLongForTheFreePlacesIsRefusedWithTheReason) {
    table.deal(43, true);
    app::TextToSpeechZarpo::saveSound(table.prefs, true);
    // No free cell and no empty cascade: one card at a time, yet 10#1 would take 9#2.
    table.lay(
        {.cascades = {{{"9#2", "8#1"}, {"10#1"}, {"9#3"}, {"2#4"}, {"3#4"}, {"4#4"}, {"5#4"}, {}}},
         .cells = {"6#4", "7#4", "8#4", "10#4"},
         .foundations = {{1, 1, 1, 1}},
         .sparePile = 7});
    i18n::Idioma::updateTranslations(table.prefs);
    const auto press = [&](const char* key) {
        table.tree.input().keyPress(*engine::parseKeyPress(key));
        table.step();
    };
    auto* play = cards::KeyboardPlay::find(table.tree);
    ASSERT_TRUE(play);
    engine::Node& run = table.card("9#2");
    press("tab");
    for (int i = 0; i < 30 && play->focusedCard() != &run; ++i) press(i % 3 == 2 ? "up" : "tab");
    ASSERT_EQ(play->focusedCard(), &run);
    const auto before = table.pileTexts(table.cascade(0));
    press("m");
    EXPECT_FALSE(play->holding());
    EXPECT_EQ(table.pileTexts(table.cascade(0)), before);
    EXPECT_EQ(table.pileTexts(table.cascade(1)), std::vector<std::string>{"10#1"});
    const auto& said = table.program().recordingSpeech()->spoken();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.back().text, "You can only move 1 card at a time: there are no free places.");
}

}  // namespace
}  // namespace freecell::test
