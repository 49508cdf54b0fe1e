#pragma once

#include "art/Drawing.h"

namespace art {

// Inks of the poker deck.
inline constexpr unsigned kPokerRed = 0xc8102e;
inline constexpr unsigned kPokerBlack = 0x1a1a1f;

// True for hearts (2) and diamonds (4).
constexpr bool isRedPokerSuit(int pal) {
    return pal == 2 || pal == 4;
}
// The ink a poker suit is printed in.
constexpr unsigned pokerInk(int pal) {
    return isRedPokerSuit(pal) ? kPokerRed : kPokerBlack;
}

// The poker suit symbol (1 clubs, 2 hearts, 3 spades, 4 diamonds) filled with `rgb`.
Symbol pokerSuitSymbol(int pal, unsigned rgb, double alpha = 1);

}  // namespace art
