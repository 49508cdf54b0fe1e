#pragma once

#include <cairo.h>

#include "art/CardFace.h"

namespace art {

// The court figure of a Spanish card: 10 the sota (a page standing), 11 the caballo (a horse),
// 12 the rey (a crowned king), each with the picture of suit `pal`.
void drawSpanishCourt(cairo_t* cr, const CardBox& box, int numero, int pal);

}  // namespace art
