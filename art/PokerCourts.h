#pragma once

#include <cairo.h>

#include "art/CardFace.h"

namespace art {

// The framed, double-ended court figure of a jack (11), queen (12) or king (13) of suit `pal`.
void drawPokerCourt(cairo_t* cr, const CardBox& box, int numero, int pal);

}  // namespace art
