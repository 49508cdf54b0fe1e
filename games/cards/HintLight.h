#pragma once

// A hint on a card table: the card to move and the place it goes, each lit for a few seconds by
// a glow of its own, which leaves with its node. The glow is the picture's state colour, which
// multiplies its tint: the tint stays the table's own (grey for a card that cannot move).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Task.h"

namespace engine {
class Node;
}

namespace cards {

class HintGlow : public engine::ComponentOf<HintGlow> {
  public:
    static constexpr float kSeconds = 3;
    static constexpr engine::Color kLight{1.0f, 0.85f, 0.3f, 1.0f};
    // Lights `node` (one with a picture), or lights it again for the full time.
    static void light(engine::Node* node);

  protected:
    void started() override;
    void hidden() override;

  private:
    void putOut();
    engine::Task fade();
    engine::Color before_ = engine::Color::white();
    bool on_ = false;
};

}  // namespace cards
