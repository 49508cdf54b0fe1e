// Card values, their text forms, order and hashes; the decks, the shared shuffle and the play
// choices.
#include "games/klondike/Card.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "app/StringUtil.h"
#include "engine/prefs/Prefs.h"
#include "games/klondike/CanvasGame.h"
#include "games/klondike/GamePref.h"

namespace klondike {
namespace {

// A rank and suit with the one text that ToString must give for them.
struct TextCase {
    int numero, pal;
    const char* text;
};

// Checks both directions: the card prints the padded text, and that text parses back to an equal
// card.
TEST(KlondikeCard, TextFormPadsTheRankToTwoDigits) {
    const TextCase cases[] = {
        {1, 1, "01#1"},  {7, 3, "07#3"},  {9, 4, "09#4"},
        {10, 2, "10#2"}, {12, 4, "12#4"}, {13, 1, "13#1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Card(c.numero, c.pal).ToString(), c.text);
        EXPECT_EQ(Card(std::string_view(c.text)), Card(c.numero, c.pal)) << c.text;
    }
}

// Leading zeros carry no meaning when reading, so "7#3", "07#3" and "001#01" are all accepted,
// although only the two-digit rank is ever printed.
TEST(KlondikeCard, ParsingReadsBothPiecesAsDecimals) {
    const std::pair<const char*, Card> cases[] = {
        {"7#3", Card(7, 3)},    {"07#3", Card(7, 3)},  {"1#1", Card(1, 1)},
        {"001#01", Card(1, 1)}, {"13#4", Card(13, 4)},
    };
    for (const auto& [text, card] : cases) {
        const Card parsed{std::string_view(text)};
        // Compares the fields themselves, so the test does not lean on the card's own equality.
        EXPECT_EQ(parsed.numero, card.numero) << text;
        EXPECT_EQ(parsed.pal, card.pal) << text;
    }
    // Covers empty text, a missing separator, either piece missing and either piece not a number;
    // each must throw rather than yield a card with a zero in it.
    for (const char* bad : {"", "7", "#3", "7#", "x#3", "7#y"})
        EXPECT_THROW(Card{std::string_view(bad)}, std::invalid_argument) << bad;
}

TEST(KlondikeCard, EqualityCopiesAndAbsentCards) {
    const Card a(7, 3);
    const Card copy(a);
    EXPECT_TRUE(a.Equals(&copy));
    EXPECT_FALSE(a.Equals(nullptr));
    // Differs from 7#3 by suit alone, by rank alone, and with the two numbers swapped, which a
    // comparison by sum would miss.
    const Card other[] = {Card(7, 2), Card(8, 3), Card(3, 7)};
    for (const Card& o : other) EXPECT_FALSE(a.Equals(&o)) << o.ToString();
}

// The order is that of 100 * suit + rank, so the suit decides first: a king of suit 1 comes before
// an ace of suit 2.
TEST(KlondikeCard, CompareToOrdersBySuitThenRank) {
    struct Row {
        Card a, b;
        int sign;
    };
    const Row rows[] = {
        {Card(13, 1), Card(1, 2), -1},  // 113 against 201
        {Card(1, 2), Card(13, 1), 1},  {Card(2, 3), Card(3, 3), -1},
        {Card(5, 4), Card(5, 4), 0},   {Card(12, 4), Card(1, 4), 1},
    };
    for (const auto& r : rows) {
        const int got = r.a.CompareTo(&r.b);
        // Reduces the result to -1, 0 or 1, as only its sign matters between two cards.
        EXPECT_EQ((got > 0) - (got < 0), r.sign) << r.a.ToString() << " vs " << r.b.ToString();
    }
    // Any card sorts after an absent one, and here the exact value 1 is expected.
    EXPECT_EQ(Card(1, 1).CompareTo(nullptr), 1);
}

TEST(KlondikeCard, HashesAreEqualForEqualCardsAndDistinctAcrossADeck) {
    EXPECT_EQ(Card(7, 3).GetHashCode(), Card(std::string_view("7#3")).GetHashCode());
    // The hash is rank + 100 * suit, here 7 + 300. Ranks stay below 100, so no two cards of a deck
    // share a value.
    EXPECT_EQ(Card(7, 3).GetHashCode(), 307);
    std::unordered_set<Card> set;
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= 13; ++n) {
            EXPECT_TRUE(set.insert(Card(n, pal)).second);
            EXPECT_EQ(std::hash<Card>{}(Card(n, pal)), static_cast<std::size_t>(n + 100 * pal));
        }
    // Finds the stored card through an equal one parsed from text, which needs hash and equality
    // to agree.
    EXPECT_EQ(set.count(Card(std::string_view("07#3"))), 1u);
}

// The generator's full state, to see whether anything was drawn.
std::mt19937 generatorState() {
    // Returns a copy, so a state kept from before a shuffle is not changed by the shuffle.
    return app::StringUtil::rnd().engine();
}

// The generator is shared, so a needless draw here would change each later deal from the same
// seed.
TEST(KlondikeShuffle, ZeroOrOneElementDrawsNothing) {
    app::StringUtil::rnd().seed(11);
    std::vector<int> none;
    std::vector<int> one{42};
    const std::mt19937 before = generatorState();
    app::StringUtil::Shuffle(none);
    app::StringUtil::Shuffle(one);
    EXPECT_EQ(generatorState(), before);
    EXPECT_THAT(one, ::testing::ElementsAre(42));
    // Two elements are the smallest list that must draw; this shows the state comparison does
    // notice a draw.
    std::vector<int> two{1, 2};
    app::StringUtil::Shuffle(two);
    EXPECT_NE(generatorState(), before);
}

TEST(KlondikeShuffle, FollowsTheGeneratorSoASeedRepeatsTheDeal) {
    std::vector<int> a(30), b(30);
    for (int i = 0; i < 30; ++i)
        a[static_cast<std::size_t>(i)] = b[static_cast<std::size_t>(i)] = i;
    app::StringUtil::rnd().seed(5);
    app::StringUtil::Shuffle(a);
    // Seeded again because the first shuffle moved the generator on; without this the second list
    // would get other draws.
    app::StringUtil::rnd().seed(5);
    app::StringUtil::Shuffle(b);
    EXPECT_EQ(a, b);
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    // Guards against a shuffle that does nothing, which would pass the equality above.
    EXPECT_NE(a, sorted);
}

// The deck choice with its number of ranks per suit: 12 for the Spanish deck, 48 cards, and 13 for
// the poker deck, 52.
struct DeckCase {
    bool spanish;
    int nCartesPal;
};
// Names the case in test listings and failures.
void PrintTo(const DeckCase& c, std::ostream* os) {
    *os << (c.spanish ? "Spanish deck" : "Poker deck");
}

// Needs no table or frame loop: the tests build a bare CanvasGame and set the deck fields on it
// themselves.
class KlondikeDeck : public ::testing::TestWithParam<DeckCase> {};

// The deck in building order: suit 1 ranks 1 up, then suit 2, 3, 4.
std::vector<Card> freshDeck(int nCartesPal) {
    std::vector<Card> out;
    for (int pal = 1; pal <= 4; ++pal)
        for (int n = 1; n <= nCartesPal; ++n) out.emplace_back(n, pal);
    return out;
}

TEST_P(KlondikeDeck, HoldsEachCardOnceBeforeAndAfterTheShuffle) {
    CanvasGame game;
    game.isCartesSpanish = GetParam().spanish;
    game.nCartesPal = GetParam().nCartesPal;
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        app::StringUtil::rnd().seed(seed);
        const std::vector<Card> deck = game.inicialitzarBaralla();
        // The right size, no pair seen twice and ranks and suits in range together prove that each
        // card of the deck is there exactly once.
        ASSERT_EQ(deck.size(), static_cast<std::size_t>(4 * GetParam().nCartesPal));
        std::set<std::pair<int, int>> seen;
        for (const Card& c : deck) {
            EXPECT_TRUE(seen.insert({c.numero, c.pal}).second) << c.ToString();
            EXPECT_GE(c.numero, 1);
            EXPECT_LE(c.numero, GetParam().nCartesPal) << "no rank 13 in the Spanish deck";
            EXPECT_GE(c.pal, 1);
            EXPECT_LE(c.pal, 4);
        }
        // The same draws applied to the deck in building order (ace of suit 1 first, king of
        // suit 4 last) give the dealt order: it was built so, then shuffled.
        std::vector<Card> expected = freshDeck(GetParam().nCartesPal);
        // The game's own shuffle used up draws, so the generator must go back to the seed before
        // the expected deck is shuffled.
        app::StringUtil::rnd().seed(seed);
        app::StringUtil::Shuffle(expected);
        EXPECT_EQ(deck, expected);
        EXPECT_NE(deck, freshDeck(GetParam().nCartesPal));
    }
}

// The index is (suit - 1) * ranks per suit + rank - 1. An ace of suit 2 is face 12 in the Spanish
// deck and 13 in the poker deck; the last card is face 47 or 51.
TEST_P(KlondikeDeck, FaceImageIndexRunsSuitBySuit) {
    CanvasGame game;
    game.isCartesSpanish = GetParam().spanish;
    game.nCartesPal = GetParam().nCartesPal;
    // Only the chosen deck's list is filled, so a lookup in the other one cannot give the expected
    // name.
    auto& list = game.isCartesSpanish ? game.spriteCartes : game.spriteCartesPocker;
    for (int i = 0; i < 4 * game.nCartesPal; ++i) list.push_back("face" + std::to_string(i));
    EXPECT_EQ(game.getSprite(Card(1, 1)), "face0");
    EXPECT_EQ(game.getSprite(Card(1, 2)), "face" + std::to_string(game.nCartesPal));
    EXPECT_EQ(game.getSprite(Card(game.nCartesPal, 4)),
              "face" + std::to_string(4 * game.nCartesPal - 1));
}

// The names given here have no spaces, which gtest does not allow in test names; the longer texts
// of PrintTo serve only for messages.
INSTANTIATE_TEST_SUITE_P(Klondike, KlondikeDeck,
                         ::testing::Values(DeckCase{true, 12}, DeckCase{false, 13}),
                         [](const auto& info) { return info.param.spanish ? "Spanish" : "Poker"; });

TEST(KlondikePlayChoices, ReadFalseOnAFreshInstallAndTrueOnlyForOne) {
    auto prefs = engine::Prefs::inMemory();
    // Pairs each stored key with its reader and writer, so one loop holds the three choices to the
    // same rules.
    struct Choice {
        const char* key;
        bool (*get)(const engine::Prefs&);
        void (*save)(engine::Prefs&, bool);
    };
    const Choice choices[] = {
        {"spanishCards", GamePref::getIsSpanishCards, GamePref::saveIsSpanishCards},
        {"destapades3cartes", GamePref::getIsDestapades3Cartes, GamePref::saveIsDestapades3Cartes},
        {"easyMovements", GamePref::getIsEasyMovements, GamePref::saveIsEasyMovements},
    };
    for (const auto& c : choices) {
        EXPECT_FALSE(c.get(*prefs)) << c.key;
        c.save(*prefs, true);
        EXPECT_EQ(prefs->getInt(c.key), 1) << c.key;
        EXPECT_TRUE(c.get(*prefs)) << c.key;
        // Any number but 1 reads as false, so a test for non-zero in the getter would fail here.
        prefs->setInt(c.key, 2);
        EXPECT_FALSE(c.get(*prefs)) << c.key << " is true only when it holds 1";
        c.save(*prefs, false);
        // The default of -1 tells a stored 0 from a missing key: saving false must write the
        // value, not remove it.
        EXPECT_EQ(prefs->getInt(c.key, -1), 0) << c.key;
    }
}

}  // namespace
}  // namespace klondike
