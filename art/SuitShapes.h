#pragma once

#include "art/CardLook.h"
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

// Inks of the four-colour poker deck: clubs and diamonds get their own.
inline constexpr unsigned kPokerGreen = 0x0f7d35;
inline constexpr unsigned kPokerBlue = 0x1c4fd0;

// The ink a poker suit is printed in with `look`.
constexpr unsigned pokerInk(int pal, const CardLook& look) {
    if (!look.fourColour) return pokerInk(pal);
    return pal == 1 ? kPokerGreen : pal == 4 ? kPokerBlue : pokerInk(pal);
}

// The poker suit symbol (1 clubs, 2 hearts, 3 spades, 4 diamonds) filled with `rgb`.
Symbol pokerSuitSymbol(int pal, unsigned rgb, double alpha = 1);

}  // namespace art
