#include "games/cards/TableClock.h"

#include <cmath>

#include "engine/Node.h"
#include "engine/SceneTree.h"
#include "engine/device/Device.h"
#include "games/cards/ClockWake.h"

namespace cards {

namespace {
// Past the whole second by a little, so the clock has always reached the second it shows.
constexpr double kPastTheSecond = 0.005;
}  // namespace

void TableClock::reset(const engine::SceneTree& tree) {
    last_ = tree.time();
    wasAway_ = tree.services().device().inBackground();
}

float TableClock::elapsed(const engine::SceneTree& tree) {
    const double now = tree.time();
    const double passed = now - last_;
    last_ = now;
    // What passed since the last reading was spent away when the window was away then: it went
    // away after that reading at the earliest, and came back at the latest just now.
    const bool counted = !wasAway_;
    wasAway_ = tree.services().device().inBackground();
    return counted && passed > 0 ? static_cast<float>(passed) : 0.0f;
}

void TableClock::wakeForNextSecond(engine::Node& table, float timer) {
    auto* wake = table.getComponent<ClockWake>();
    if (!wake) wake = &table.addComponent<ClockWake>();
    const engine::SceneTree* tree = wake->tree();
    if (tree && tree->services().device().inBackground()) {
        wake->wakeIn(-1);
        return;
    }
    const double next = std::floor(static_cast<double>(timer)) + 1;
    wake->wakeIn(next - static_cast<double>(timer) + kPastTheSecond);
}

void TableClock::stopWaking(engine::Node& table) {
    if (auto* wake = table.getComponent<ClockWake>()) table.removeComponent(*wake);
}

}  // namespace cards
