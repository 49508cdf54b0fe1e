#pragma once

#include "art/CardLook.h"
#include "art/RankFont.h"
#include "engine/Pixels.h"

namespace art {

// The face of a Spanish card: numero 1 to 9 pips, 10 sota, 11 caballo, 12 rey; pal 1 oros,
// 2 copas, 3 espadas, 4 bastos.
engine::Image paintSpanishFace(int w, int h, const RankFont& font, int numero, int pal,
                               const CardLook& look = {});

}  // namespace art
