#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

namespace cards {

// Wakes the frame loop once a second while a table's clock runs: the table's per-frame step
// does not keep an idle window drawing, yet its clock text must still tick.
class ClockWake : public engine::ComponentOf<ClockWake> {
  protected:
    void started() override;

  private:
    engine::Task tick();
};

}  // namespace cards
