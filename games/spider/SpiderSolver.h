#pragma once

// A solver for a Spider table under this game's rules: a run of one suit moves onto a card one
// rank higher of any suit or onto an empty pile; a pile holds at most 25 cards counting the
// stacks left in the stock, unless the move completes a king-to-ace run; a king-to-ace run of one
// suit leaves the table; each stack of the stock deals one card onto every pile, empty or not.
// Pure positions and moves: nothing of the screen.
#include <array>
#include <cstdint>
#include <vector>

#include "games/cards/SolveResult.h"

namespace spider {

// A card as rank + 16 * suit.
using SCard = std::uint8_t;

constexpr int kPiles = 10;
constexpr int kMaxPile = 25;

struct STable {
    std::array<std::vector<SCard>, kPiles> piles;  // bottom first
    std::array<int, kPiles> down{};                // face-down cards at the bottom
    std::vector<SCard> stock;  // the cards still to deal, in the order they are dealt
    int completed = 0;         // suits that left the table
    bool operator==(const STable&) const = default;
};

struct SMove {
    bool deal = false;  // a stack of the stock dealt
    SCard card = 0;     // the run from this card...
    int from = 0;       // ...of this pile...
    int to = 0;         // ...onto this one
};

// The deal a shuffled deck makes: its first 54 cards in rows over the ten piles (four on the
// last row), the rest the stock.
STable dealTable(const std::vector<SCard>& deck);
int stacksLeft(const STable& t);
// Where the run that can be lifted from pile `i` begins: the longest run of one suit down to
// its top card.
int runStart(const STable& t, int i);
std::vector<SMove> legalMoves(const STable& t);
bool isLegal(const STable& t, const SMove& m);
void applyMove(STable& t, const SMove& m);
bool isWon(const STable& t);
cards::SolveResult<SMove> solveTable(const STable& start, cards::SolveBudget budget = {});

}  // namespace spider
