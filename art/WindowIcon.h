#pragma once

#include "engine/Pixels.h"

namespace art {

// The program's icon, `size` pixels square: three cards fanned on the green of a card table,
// the picture of the desktop entry's icon (packaging/icon.svg).
engine::Image paintWindowIcon(int size);

}  // namespace art
