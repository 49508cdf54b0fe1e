/*
 * Starts a task that only waits, after dropping the pending one; a negative delay just drops it.
 */
#include "games/cards/ClockWake.h"

namespace cards {

namespace {
engine::Task wakeAfter(double seconds) {
    co_await engine::wait(seconds);
}
}  // namespace

void ClockWake::wakeIn(double seconds) {
    stopTasks();
    if (seconds >= 0 && isLive()) startTask(wakeAfter(seconds));
}

}  // namespace cards
