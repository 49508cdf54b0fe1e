#pragma once

#include "art/CardLook.h"
#include "art/Drawing.h"

namespace art {

// Colours of a Spanish suit: the index ink and the dress of its court figures.
struct SpanishColors {
    unsigned ink, robe, trim;
};

// Colours of pal 1 oros, 2 copas, 3 espadas, 4 bastos.
SpanishColors spanishColors(int pal);

// The Spanish suit picture: 1 a gold coin, 2 a cup, 3 a sword, 4 a knotty wooden club.
Symbol spanishSuitSymbol(int pal);
// The same with `look`: in the four-colour deck each picture takes the hue of its suit's ink.
Symbol spanishSuitSymbol(int pal, const CardLook& look);

}  // namespace art
