#pragma once

#include <optional>
#include <vector>

namespace engine {

// A window's rectangle in the desktop's window units: the top left of its inside, and its size.
struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(WindowRect, WindowRect) = default;
};

// Where and how a window stood when the player left it; the rectangle is its unmaximised one.
struct WindowPlace {
    WindowRect rect;
    bool maximized = false;
};

// Where a window last seen at `saved` opens again, given the usable areas of the displays there
// are now: on the display that holds most of it, shrunk to fit that display and moved wholly
// onto it. Nothing when no display shows any of it (a monitor since unplugged) or the size is
// no size; the window then opens at its default size.
std::optional<WindowRect> restoredRect(WindowRect saved, const std::vector<WindowRect>& displays);

}  // namespace engine
