#pragma once

#include "engine/audio/Audio.h"

namespace art {

// The clip played when a card is laid: "card", 60 ms of filtered noise, a soft snap.
engine::Sound makeCardSound();

}  // namespace art
