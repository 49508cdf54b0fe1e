#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace shell {

// Slides an element into its place each time it is shown: it appears `distance` away and
// glides home after `delay` seconds (the first time only; later showings glide at once).
class Appear : public engine::ComponentOf<Appear> {
  public:
    engine::Vec3 distance;
    engine::Vec3 startPos;
    float delay = 0;
    bool move = false;
    float smoothTime = 0.5f;
    engine::Vec3 velocity;

  protected:
    void created() override;
    void shown() override;
    void fixedStep() override;

  private:
    static engine::Task startAfter(Appear* self, double delay);
};

}  // namespace shell
