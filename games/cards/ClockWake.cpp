#include "games/cards/ClockWake.h"

namespace cards {

void ClockWake::started() {
    startTask(tick());
}

engine::Task ClockWake::tick() {
    // A hundredth past each second, so the clock has always passed the second it shows.
    co_await engine::wait(1.01);
    for (;;) co_await engine::wait(1.0);
}

}  // namespace cards
