#pragma once

#include "engine/Component.h"
#include "games/cards/Glide.h"

namespace klondike {

// The glide of a Klondike card: straight to `endPosition`, optionally through the top layer.
class MoveEffectTirar : public engine::ComponentOf<MoveEffectTirar, cards::Glide> {};

}  // namespace klondike
