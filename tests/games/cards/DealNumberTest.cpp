// Deal numbers as typed and kept, and the tables of deals proven winnable.
#include <gtest/gtest.h>

#include <set>

#include "engine/prefs/Prefs.h"
#include "games/cards/DealNumber.h"
#include "games/cards/WinnableDeals.h"
#include "games/cards/WinnableTable.h"

namespace cards {
namespace {

// Zero is free to stand for a refusal in this table because deal numbers start at 1.
TEST(DealNumber, ReadsDigitsFromOneToTheHighestNumberOnly) {
    struct Case {
        const char* text;
        std::uint32_t number;  // 0: refused
    };
    // Nine nines is the highest number and one more is refused. A sign, a space or a trailing
    // letter refuses the whole text, while leading zeros are dropped, so "0007" reads as 7.
    const Case cases[] = {{"1", 1},          {"617", 617}, {"999999999", 999999999},
                          {"0", 0},          {"", 0},      {"-5", 0},
                          {"1000000000", 0}, {"12a", 0},   {" 7", 0},
                          {"+7", 0},         {"0007", 7}};
    for (const Case& c : cases) {
        const auto n = parseDealNumber(c.text);
        EXPECT_EQ(n.value_or(0), c.number) << "\"" << c.text << "\"";
    }
}

TEST(DealNumber, ARequestIsTakenOnceAndTheDealOnTheTableIsKept) {
    auto prefs = engine::Prefs::inMemory();
    EXPECT_FALSE(takeRequestedDeal(*prefs, "klondike"));
    requestDeal(*prefs, "klondike", 617);
    EXPECT_FALSE(takeRequestedDeal(*prefs, "spider")) << "another game's request";
    EXPECT_EQ(takeRequestedDeal(*prefs, "klondike"), 617u);
    EXPECT_FALSE(takeRequestedDeal(*prefs, "klondike")) << "taken twice";
    // Taking a request does not make it the current deal: the number stays 0, meaning none, until
    // setCurrentDeal stores one.
    EXPECT_EQ(currentDeal(*prefs, "klondike").number, 0u);
    setCurrentDeal(*prefs, "klondike", {42});
    EXPECT_EQ(currentDeal(*prefs, "klondike").number, 42u);
    // A damaged request deals nothing in particular and is gone.
    prefs->setString("deal_request_klondike", "x");
    EXPECT_FALSE(takeRequestedDeal(*prefs, "klondike"));
    // The key must go even when its value can't be read, or the same bad request would be met
    // again.
    EXPECT_FALSE(prefs->hasKey("deal_request_klondike"));
}

TEST(DealNumber, TheSameNumberShufflesTheSameAndAnotherDifferently) {
    std::vector<int> deck(52);
    for (int i = 0; i < 52; ++i) deck[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(shuffledByNumber(deck, 9), shuffledByNumber(deck, 9));
    EXPECT_NE(shuffledByNumber(deck, 9), shuffledByNumber(deck, 10));
    // Sorting the result back to 0..51 shows that the shuffle neither loses nor doubles a card.
    auto sorted = shuffledByNumber(deck, 9);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, deck);
}

// Bits count from the lowest: bit b of byte i stands for deal 8 * i + b + 1. Bit 7 of the second
// byte is therefore 8 + 7 + 1 = 16.
TEST(WinnableTable, DrawsOnlyTheProvenNumbersAndEachOfThem) {
    // Deals 1, 3, 9 and 16 proven, of 16.
    const auto table = WinnableTable::fromBits({0b00000101, 0b10000001});
    // size counts the proven deals, covers the numbers the bits span, proven or not.
    EXPECT_EQ(table.size(), 4u);
    EXPECT_EQ(table.covers(), 16u);
    for (std::uint32_t n = 1; n <= 16; ++n)
        EXPECT_EQ(table.proven(n), n == 1 || n == 3 || n == 9 || n == 16) << n;
    engine::Random random(7);
    std::set<std::uint32_t> drawn;
    // With four numbers to draw evenly, 200 draws all but rule out missing one, and the fixed seed
    // makes each run the same.
    for (int i = 0; i < 200; ++i) drawn.insert(table.pick(random));
    EXPECT_EQ(drawn, (std::set<std::uint32_t>{1, 3, 9, 16}));
    // An empty table has nothing to pick and answers 0, which is no deal's number.
    EXPECT_EQ(WinnableTable::fromBits({}).pick(random), 0u);
    EXPECT_TRUE(WinnableTable::load("no-such-table").empty());
}

TEST(WinnableDeals, WithoutATableOnlyAWonProofIsDealtAsProven) {
    engine::Random random(3);
    int tries = 0;
    // Every third number "won".
    const auto deal = drawDeal(random, true, WinnableTable(), [&](std::uint32_t) {
        return ++tries % 3 == 0 ? Verdict::Won : Verdict::Unknown;
    });
    EXPECT_TRUE(deal.proven);
    // Calls one and two answer Unknown and the third Won, so a count of 3 shows that drawing stops
    // at the first win.
    EXPECT_EQ(tries, 3);
    // A prover that never finds a win must not keep drawDeal running; it still returns a deal,
    // marked as not proven.
    const auto never = drawDeal(
        random, true, WinnableTable(), [](std::uint32_t) { return Verdict::Lost; }, 5);
    EXPECT_FALSE(never.proven);
    const auto off = drawDeal(random, false, WinnableTable(), [](std::uint32_t) {
        ADD_FAILURE() << "no proof wanted";
        return Verdict::Won;
    });
    EXPECT_FALSE(off.proven);
    EXPECT_GE(off.number, 1u);
    // With a table, its numbers.
    const auto table = WinnableTable::fromBits({0b00010000});
    // Bit 4 of the only byte is deal 5. The prover answers Lost to everything, so the number can
    // only have come from the table.
    EXPECT_EQ(drawDeal(random, true, table, [](std::uint32_t) { return Verdict::Lost; }).number,
              5u);
}

}  // namespace
}  // namespace cards
