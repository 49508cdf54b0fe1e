#pragma once

#include "art/CardLook.h"
#include "art/RankFont.h"
#include "engine/Pixels.h"

namespace art {

class CairoCanvas;
struct CardBox;

// The see-through rounded outline every empty slot on the felt shows.
void drawSlotFrame(const CairoCanvas& canvas, const CardBox& box);

// A faint outline card with the poker suit pal: an empty foundation that takes that suit. The
// four-colour look marks it in the suit's ink on a pale rim.
engine::Image paintPokerAceSlot(int w, int h, int pal, const CardLook& look = {});
// A faint outline card with the Spanish suit pal.
engine::Image paintSpanishAceSlot(int w, int h, int pal, const CardLook& look = {});
// A faint outline card with a "K": an empty poker tableau pile.
engine::Image paintPokerKingSlot(int w, int h, const RankFont& font);
// A faint outline card with a crown: an empty Spanish tableau pile.
engine::Image paintSpanishKingSlot(int w, int h);

}  // namespace art
