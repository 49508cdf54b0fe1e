#pragma once

#include <cairo.h>

#include "art/CardFace.h"

namespace art {

// The framed, double-ended court figure of a jack (11), queen (12) or king (13) of suit `pal`;
// its frame and suit sign in `ink`, the suit's ink.
void drawPokerCourt(cairo_t* cr, const CardBox& box, int numero, int pal, unsigned ink);

}  // namespace art
