// The conventions every card table reads its nodes by, and the counters kept in texts.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "games/cards/CardNodes.h"
#include "games/cards/Counter.h"

namespace cards::test {
namespace {

// A name and the number pileNumber() must read from it; -1 is the answer for a name without one.
struct PileName {
    const char* name;
    int number;
};
// Names the case in test listings and failures.
void PrintTo(const PileName& c, std::ostream* os) {
    *os << '"' << c.name << '"';
}

class PileNumber : public ::testing::TestWithParam<PileName> {};

// Text before the last two characters has no say: "PiloTaulerDropZone06" gives 6. Both of the two
// must be digits, so "Pilo7" (ending "o7") and "Card07#3" (ending "#3") give -1, as do "7" and "",
// which are too short.
TEST_P(PileNumber, IsReadFromTheLastTwoCharactersOnly) {
    const engine::Node n(GetParam().name);
    EXPECT_EQ(pileNumber(&n), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Names, PileNumber,
                         ::testing::Values(PileName{"Pilo00", 0}, PileName{"Pilo12", 12},
                                           PileName{"PiloTaulerDropZone06", 6},
                                           PileName{"Pilo7", -1}, PileName{"Pilo-1", -1},
                                           PileName{"7", -1}, PileName{"", -1},
                                           PileName{"Card07#3", -1}),
                         [](const auto& info) {
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so other characters become '_': "Card07#3" is listed as
                             // "Name_Card07_3". The names must also stay different from each
                             // other.
                             std::string out;
                             // The cast matters because isalnum() is undefined for negative char
                             // values.
                             for (const char* c = info.param.name; *c; ++c)
                                 out += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return "Name_" + out;
                         });

TEST(CardNodes, KnowCardsAndPilesByTheirNamesAndFacesByTheirPictures) {
    engine::Node card("Card07#3"), pile("Pilo03"), other("Board");
    EXPECT_TRUE(isCard(&card));
    EXPECT_FALSE(isCard(&pile));
    EXPECT_TRUE(isPile(&pile));
    EXPECT_FALSE(isPile(&other));
    EXPECT_FALSE(isCard(nullptr));
    EXPECT_EQ(cardName("07#3"), "Card07#3");
    EXPECT_EQ(pileName(7), "Pilo07");
    EXPECT_EQ(pileName(12), "Pilo12");

    auto& image = card.addComponent<engine::ui::Image>();
    image.setPicture("back_blue");
    EXPECT_TRUE(isFaceDown(&card));
    image.setPicture("poker_07_3");
    EXPECT_FALSE(isFaceDown(&card));
    // Only card nodes lie face down.
    pile.addComponent<engine::ui::Image>().setPicture("back_blue");
    EXPECT_FALSE(isFaceDown(&pile));
}

// A card is a child of the card it lies on, so pileOf() climbs through the parents and chainTop()
// goes down through the children. An empty pile is its own top.
TEST(CardNodes, ClimbAChainToItsPileAndFindItsTop) {
    engine::Node pile("Pilo02");
    engine::Node& bottom = pile.createChild("Card05#1");
    engine::Node& top = bottom.createChild("Card04#2");
    EXPECT_EQ(pileOf(&top), &pile);
    EXPECT_EQ(chainTop(&pile), &top);
    engine::Node empty("Pilo04");
    EXPECT_EQ(chainTop(&empty), &empty);
}

TEST(CardNodes, MeasureTheRunFromACardToTheTopOfItsChain) {
    engine::Node pile("Pilo02");
    engine::Node& bottom = pile.createChild("Card9#1");
    engine::Node& middle = bottom.createChild("Card8#2");
    engine::Node& top = middle.createChild("Card7#1");
    // It sits where the next card would, so cardOn(&top) must pass over it and the run from the
    // bottom card must stay at 3.
    top.createChild("Label");  // not a card
    EXPECT_EQ(cardOn(&bottom), &middle);
    EXPECT_EQ(cardOn(&top), nullptr);
    EXPECT_EQ(runLength(&bottom), 3);
    EXPECT_EQ(runLength(&top), 1);
}

// The steps build on each other: 15 - 10 shows 5, then 5 - 100 would be -95 and shows 0.
TEST(Counter, ReadsDecimalTextsAndNeverShowsANegativeValue) {
    engine::Node n("TextPunts");
    auto& text = n.addComponent<engine::ui::Text>();
    text.setText("15");
    addToCounter(&text, -10);
    EXPECT_EQ(text.text(), "5");
    addToCounter(&text, -100);
    EXPECT_EQ(text.text(), "0");
    text.setText("00:00");
    EXPECT_EQ(readCounter(&text), 0);
    // A text that is no number counts as 0, so adding 3 gives "3".
    text.setText("abc");
    addToCounter(&text, 3);
    EXPECT_EQ(text.text(), "3");
    EXPECT_EQ(readCounter(nullptr), 0);
}

}  // namespace
}  // namespace cards::test
