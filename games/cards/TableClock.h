#pragma once

namespace engine {
class Component;
class Node;
class SceneTree;
}  // namespace engine

namespace cards {

// A table's clock in game time, read by the table's per-frame step, which keeps its own
// penalty rule. Idle stretches the window skipped count, since the loop sleeps between the
// clock's seconds; time the window spends hidden or minimised does not, as on a phone, where
// the frame loop stops in the background.
class TableClock {
  public:
    // Counting starts now (the table's first frame).
    void reset(const engine::SceneTree& tree);
    // Seconds to add to the clock since the last reading.
    float elapsed(const engine::SceneTree& tree);

    // While the clock runs, a ClockWake on `table` wakes the loop when the clock, now at
    // `timer`, reaches its next whole second; none while the window is away.
    static void wakeForNextSecond(engine::Node& table, float timer);
    // The clock stopped: no more wakes.
    static void stopWaking(engine::Node& table);

  private:
    double last_ = 0;
    bool wasAway_ = false;
};

}  // namespace cards
