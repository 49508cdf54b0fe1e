#include "engine/WindowSize.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
constexpr float kBaseDpi = 96;
// Beyond this a reported DPI is a broken monitor description, not a real screen.
constexpr float kMaxDpi = 1000;
// Room left for the title bar and frame, at 96 dpi.
constexpr float kFrameWidth = 16, kFrameHeight = 48;
}  // namespace

float displayScale(float dpi) {
    if (!(dpi > 0) || dpi > kMaxDpi) return 1;  // also catches NaN
    // Measured DPIs are a little off (93, 99): quarter steps give the factors desktops offer.
    return std::max(1.0f, std::round(dpi / kBaseDpi * 4) / 4);
}

WindowSize desktopWindowSize(WindowSize base, const DisplayFacts& display) {
    // Where drawable pixels outnumber window units the system already scales the window.
    const float scale = display.pixelsPerUnit > 1 ? 1 : displayScale(display.dpi);
    float w = base.width * scale, h = base.height * scale;
    // A wide window on a display standing upright would open as a strip: it opens upright.
    if (display.usable.height > display.usable.width && w > h) std::swap(w, h);
    if (display.usable.width > 0 && display.usable.height > 0) {
        // A display too small even for the frame still gets a window that fits on it.
        auto room = [scale](int usable, float frame) {
            const float r = usable - frame * scale;
            return r > 0 ? r : static_cast<float>(usable);
        };
        const float fit = std::min({1.0f, room(display.usable.width, kFrameWidth) / w,
                                    room(display.usable.height, kFrameHeight) / h});
        w *= fit;
        h *= fit;
    }
    return {std::max(1, static_cast<int>(std::lround(w))),
            std::max(1, static_cast<int>(std::lround(h)))};
}

}  // namespace engine
