#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"
#include "games/cards/Glide.h"

namespace klondike {

// Glides a card first to `midiumPosition`, then to `endPosition`, and removes itself.
class MoveEffectDoble : public engine::ComponentOf<MoveEffectDoble, cards::Glide> {
  public:
    engine::Vec3 midiumPosition;
    std::int32_t tram = 0;

    MoveEffectDoble() { speed = 20; }
    void shiftCourse(engine::Vec3 by) override {
        midiumPosition = midiumPosition + by;
        Glide::shiftCourse(by);
    }

  protected:
    void fixedStep() override;
    engine::Vec3 currentAim() const override { return tram == 0 ? midiumPosition : endPosition; }
};

}  // namespace klondike
