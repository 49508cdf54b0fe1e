#pragma once

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace art {

// A table cloth: `centre` in the upper middle fading to `edge` at the rim. Painted pixel by
// pixel, because a full-screen cairo gradient is the slowest thing at start-up.
engine::Image feltPicture(int w, int h, engine::Color centre, engine::Color edge);

}  // namespace art
