#pragma once

#include "engine/Component.h"
#include "games/cards/Flip.h"

namespace spider {

// The flip of a Spider card: half a turn in SECONDS_GIR, the face shown from edge-on.
class GirarEffectCartaSpider : public engine::ComponentOf<GirarEffectCartaSpider, cards::Flip> {};

}  // namespace spider
