#pragma once

#include "engine/Pixels.h"

namespace art {

// The back shared by both decks: a deep blue lattice inside a white border.
engine::Image paintCardBack(int w, int h);

}  // namespace art
