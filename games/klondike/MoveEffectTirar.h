#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
}

namespace klondike {

// Glides a card in a straight line to `endPosition` at the fixed rate, optionally through the
// top layer (drawn above every pile), and removes itself on arrival.
class MoveEffectTirar : public engine::ComponentOf<MoveEffectTirar> {
  public:
    engine::Vec3 endPosition;
    engine::Node* capaSuperior = nullptr;
    bool isDalt = false;
    float speed = 30;
    engine::Node* pare = nullptr;

    // Ends the glide at once: the card stands at `endPosition`, under its destination again.
    void land();

  protected:
    void started() override;
    void fixedStep() override;
};

}  // namespace klondike
