#pragma once

#include "engine/Component.h"
#include "engine/Task.h"

namespace cards {

// Wakes the frame loop when a table's clock text is next due to change: the table's per-frame
// step does not keep an idle window drawing, yet its clock must still tick. The table's clock
// says when (TableClock).
class ClockWake : public engine::ComponentOf<ClockWake> {
  public:
    // One wake after `seconds` of game time, replacing any earlier one; none for a negative.
    void wakeIn(double seconds);
};

}  // namespace cards
