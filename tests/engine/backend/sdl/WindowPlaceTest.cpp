// Where a remembered window opens again on the displays there are now.
#include "engine/backend/sdl/WindowPlace.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
namespace {

struct PlaceCase {
    const char* name;
    WindowRect saved;
    std::vector<WindowRect> displays;
    // Empty when the saved place cannot be used.
    std::optional<WindowRect> opens;
};
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class RestoredRect : public ::testing::TestWithParam<PlaceCase> {};

// Expected results keep the saved size where the display has room for it, and move the window no
// further than needed.
TEST_P(RestoredRect, LiesWhollyOnADisplayThatShowedIt) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(restoredRect(c.saved, c.displays), c.opens);
}

// A laptop panel with a task bar below, and a larger monitor to its right.
const WindowRect kLaptop{0, 0, 1366, 728}, kMonitor{1366, 0, 1920, 1040};

// Rectangles are x, y, width, height. HangingOffTheRightEdge would end at 1800 on a display 1366
// wide, so it moves left to 1366 - 800 = 566. MostlyOnTheSecondMonitor spans 1200 to 2200, with
// 166 columns on the laptop and 834 on the monitor, so the monitor wins and x becomes 1366. A
// rectangle that touches no display, or has no width, gives no place.
INSTANTIATE_TEST_SUITE_P(
    Engine, RestoredRect,
    ::testing::Values(
        PlaceCase{"WhereItWas", {100, 50, 800, 600}, {kLaptop}, WindowRect{100, 50, 800, 600}},
        PlaceCase{"HangingOffTheRightEdge",
                  {1000, 50, 800, 600},
                  {kLaptop},
                  WindowRect{566, 50, 800, 600}},
        PlaceCase{"AboveTheTop", {-40, -300, 800, 600}, {kLaptop}, WindowRect{0, 0, 800, 600}},
        PlaceCase{
            "LargerThanTheDisplayNow", {0, 0, 1920, 1040}, {kLaptop}, WindowRect{0, 0, 1366, 728}},
        PlaceCase{"MostlyOnTheSecondMonitor",
                  {1200, 100, 1000, 700},
                  {kLaptop, kMonitor},
                  WindowRect{1366, 100, 1000, 700}},
        PlaceCase{"OnAMonitorSinceUnplugged", {2000, 100, 1000, 700}, {kLaptop}, std::nullopt},
        PlaceCase{"NoDisplayKnown", {100, 50, 800, 600}, {}, std::nullopt},
        PlaceCase{"NoSize", {100, 50, 0, 600}, {kLaptop}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
