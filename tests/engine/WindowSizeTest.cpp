// How big the desktop window opens: the display's scale, its usable area and what it leaves unsaid.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/WindowSize.h"

namespace engine::test {
namespace {

// The unscaled window. Its shape, 506 to 900, gives the widths expected when the height has to
// shrink.
constexpr WindowSize kBase{506, 900};

struct SizeCase {
    const char* name;
    DisplayFacts display;
    WindowSize expected;
    // googletest finds this by argument-dependent lookup and prints the case name instead of the
    // raw bytes.
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class WindowSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSizeTest, GrowsByTheDisplayScaleAndFitsTheUsableArea) {
    const SizeCase& c = GetParam();
    const WindowSize got = desktopWindowSize(kBase, c.display);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
}

// The scale is dpi / 96: 144 gives 1.5, so 506x900 becomes 759x1350, and 120 gives 632.5, rounded
// to 633. Where height is short, 48 units times the scale stay free: 740 - 48 = 692 high and 692 *
// 506 / 900 = 389 wide. At 192 dpi, 1170 - 96 = 1074. A height of 40 is too small for that reserve
// and is used whole.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowSizeTest,
    ::testing::Values(
        SizeCase{"Dpi96", {96, 1, {1920, 1050}}, {506, 900}},
        SizeCase{"Dpi144", {144, 1, {2560, 1600}}, {759, 1350}},
        SizeCase{"Dpi192", {192, 1, {2560, 2048}}, {1012, 1800}},
        SizeCase{"Dpi120QuarterStep", {120, 1, {2560, 1600}}, {633, 1125}},
        SizeCase{"MeasuredDpi93CountsAs96", {93, 1, {1920, 1050}}, {506, 900}},
        SizeCase{"LowDpiNeverShrinks", {72, 1, {1920, 1050}}, {506, 900}},
        // A 1024-pixel-high desktop with a panel: the window fits with its title bar.
        SizeCase{"Desktop1024High", {96, 1, {1280, 1000}}, {506, 900}},
        SizeCase{"SmallDisplayKeepsTheShape", {96, 1, {1024, 740}}, {389, 692}},
        SizeCase{"Dpi192OnASmallDisplay", {192, 1, {1920, 1170}}, {604, 1074}},
        SizeCase{"DisplaySmallerThanTheFrame", {96, 1, {300, 40}}, {22, 40}},
        SizeCase{"UnknownDpi", {0, 1, {2560, 2048}}, {506, 900}},
        SizeCase{"NanDpi", {std::nanf(""), 1, {2560, 2048}}, {506, 900}},
        SizeCase{"ImplausibleDpi", {5000, 1, {2560, 2048}}, {506, 900}},
        SizeCase{"UnknownUsableArea", {192, 1, {0, 0}}, {1012, 1800}},
        // Window units are already points there: scaling again would double the window.
        SizeCase{"SystemScalesTheWindow", {192, 2, {1280, 1000}}, {506, 900}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShapeCase {
    const char* name;
    WindowSize base;
    WindowSize usable;
    WindowSize expected;
    friend void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }
};

// A second fixture is needed because a parameterized suite has a single parameter type.
class WindowShapeTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(WindowShapeTest, FollowsTheDisplaysShape) {
    const ShapeCase& c = GetParam();
    // 96 dpi with a system scale of 1 leaves the base size unscaled, so the outcome depends on
    // shape and usable area alone.
    const WindowSize got = desktopWindowSize(c.base, {96, 1, c.usable});
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
}

// A wide base is turned upright on a portrait display, but an upright base is not turned on a wide
// one. Turning comes before fitting: 1280x720 becomes 720x1280, then 1232 - 48 = 1184 high gives
// 1184 * 720 / 1280 = 666 wide.
INSTANTIATE_TEST_SUITE_P(
    Displays, WindowShapeTest,
    ::testing::Values(
        ShapeCase{"WideOnAWideDisplay", {1280, 720}, {1920, 1050}, {1280, 720}},
        ShapeCase{"WideOnAPortraitDisplayOpensUpright", {1280, 720}, {1080, 1880}, {720, 1280}},
        ShapeCase{"WideOnASmallPortraitDisplay", {1280, 720}, {800, 1232}, {666, 1184}},
        ShapeCase{"UprightStaysUprightOnAWideDisplay", {506, 900}, {1920, 1050}, {506, 900}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::test
