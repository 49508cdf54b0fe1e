#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace klondike {

// Glides a card first to `midiumPosition`, then to `endPosition`, and removes itself.
class MoveEffectDoble : public engine::ComponentOf<MoveEffectDoble> {
  public:
    engine::Vec3 endPosition;
    engine::Vec3 midiumPosition;
    float speed = 20;
    std::int32_t tram = 0;

  protected:
    void fixedStep() override;
};

}  // namespace klondike
