#pragma once

#include "art/CardLook.h"
#include "art/RankFont.h"
#include "engine/Pixels.h"

namespace art {

// The face of a poker card: numero 1 (ace) to 13 (king), pal 1 clubs, 2 hearts, 3 spades,
// 4 diamonds.
engine::Image paintPokerFace(int w, int h, const RankFont& font, int numero, int pal,
                             const CardLook& look = {});

}  // namespace art
