/*
 * Keeps the window's rectangle and maximized state in the preferences between runs.
 */
#include "tools/WindowMemory.h"

#include "engine/prefs/Prefs.h"

namespace tools {

namespace {
constexpr const char* kX = "window_x";
constexpr const char* kY = "window_y";
constexpr const char* kWidth = "window_width";
constexpr const char* kHeight = "window_height";
constexpr const char* kMaximized = "window_maximized";
}  // namespace

std::optional<engine::WindowPlace> WindowMemory::load(const engine::Prefs& prefs) {
    // All four rectangle keys must be present, so a partly stored place counts as none. The
    // maximized key is not required.
    for (const char* key : {kX, kY, kWidth, kHeight})
        if (!prefs.hasKey(key)) return std::nullopt;
    engine::WindowPlace place;
    place.rect = {prefs.getInt(kX), prefs.getInt(kY), prefs.getInt(kWidth), prefs.getInt(kHeight)};
    place.maximized = prefs.getInt(kMaximized) == 1;
    return place;
}

// An empty rectangle writes nothing at all, so the place stored earlier stays whole, its maximized
// flag included.
void WindowMemory::save(engine::Prefs& prefs, const engine::WindowPlace& place) {
    // A window never shown unmaximised has no rectangle of its own to give back.
    if (place.rect.width <= 0 || place.rect.height <= 0) return;
    prefs.setInt(kX, place.rect.x);
    prefs.setInt(kY, place.rect.y);
    prefs.setInt(kWidth, place.rect.width);
    prefs.setInt(kHeight, place.rect.height);
    prefs.setInt(kMaximized, place.maximized ? 1 : 0);
}

}  // namespace tools
