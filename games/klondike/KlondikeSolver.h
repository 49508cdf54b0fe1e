#pragma once

// A solver for a Klondike table under this game's rules: one or three cards turned per tap of
// the stock, the waste turned back without limit, a foundation's top card playable back to the
// tableau, only the highest rank onto an empty pile, building down in alternate colours (the
// poker deck) or regardless of suit (the Spanish deck). The game is won once no tableau card lies
// face down (and, turning three, stock and waste are empty): the table then finishes by itself.
// Pure positions and moves: nothing of the screen.
#include <array>
#include <cstdint>
#include <vector>

#include "games/cards/SolveResult.h"

namespace klondike {

// A card as rank + 16 * suit; 0 is no card.
using KCard = std::uint8_t;

struct KTable {
    std::array<std::vector<KCard>, 7> piles;  // bottom first
    std::array<int, 7> down{};                // face-down cards at the bottom of each pile
    std::vector<KCard> stock;                 // top last
    std::vector<KCard> waste;                 // top last
    std::array<int, 4> foundations{};         // cards on foundation k (suit k + 1)
    int ranks = 13;                           // 12 for the Spanish deck
    bool spanish = false;
    int draw = 1;  // cards turned per tap of the stock
    bool operator==(const KTable&) const = default;
};

struct KMove {
    enum class From { Stock, Waste, Pile, Foundation };
    enum class To { Pile, Foundation };
    From from = From::Stock;  // a tap on the stock: turns cards, or first turns the waste back
    KCard card = 0;           // the card taken (the run from it, from a pile)
    To to = To::Pile;
    int index = 0;  // the pile or the foundation (suit - 1)
};

// The deal a shuffled deck makes: the deck's last card on top of the stock, seven rows dealt
// from pile 0, the top of each pile turned up.
KTable dealTable(const std::vector<KCard>& deck, bool spanish, int draw);
std::vector<KMove> legalMoves(const KTable& t);
bool isLegal(const KTable& t, const KMove& m);
void applyMove(KTable& t, const KMove& m);
// Nothing left face down on the tableau (and, turning three, nothing in stock or waste).
bool finishesByItself(const KTable& t);
// Whether a tap on the card of `m` does `m`: the table's own choice of place.
bool tapDoes(const KTable& t, const KMove& m);
cards::SolveResult<KMove> solveTable(const KTable& start, cards::SolveBudget budget = {});

}  // namespace klondike
