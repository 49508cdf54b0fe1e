/*
 * Picks the display that shows most of a saved window rectangle, then shrinks and moves the
 * rectangle to lie wholly inside it.
 */
#include "engine/backend/sdl/WindowPlace.h"

#include <algorithm>

namespace engine {

namespace {
long overlapArea(WindowRect a, WindowRect b) {
    const long w = std::min(a.x + a.width, b.x + b.width) - std::max(a.x, b.x);
    const long h = std::min(a.y + a.height, b.y + b.height) - std::max(a.y, b.y);
    // Both sides are tested because two negative gaps would multiply to a positive area.
    return w > 0 && h > 0 ? w * h : 0;
}
}  // namespace

std::optional<WindowRect> restoredRect(WindowRect saved, const std::vector<WindowRect>& displays) {
    if (saved.width <= 0 || saved.height <= 0) return std::nullopt;
    const WindowRect* best = nullptr;
    long bestArea = 0;
    for (const WindowRect& d : displays)
        if (const long area = overlapArea(saved, d); area > bestArea) {
            bestArea = area;
            best = &d;
        }
    if (!best) return std::nullopt;
    const WindowRect& d = *best;
    WindowRect r = saved;
    r.width = std::min(r.width, d.width);
    r.height = std::min(r.height, d.height);
    // Shrinking first keeps the upper bound from falling below the lower one, as clamp requires.
    // On a display from 0 to 1920, a window 540 wide at x 1800 moves to 1380.
    r.x = std::clamp(r.x, d.x, d.x + d.width - r.width);
    r.y = std::clamp(r.y, d.y, d.y + d.height - r.height);
    return r;
}

}  // namespace engine
