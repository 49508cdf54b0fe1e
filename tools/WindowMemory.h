#pragma once

#include <optional>

#include "engine/backend/sdl/WindowPlace.h"

namespace engine {
class Prefs;
}

namespace tools {

// The window's last place in the preference store, under keys of the desktop program's own:
// "window_x", "window_y", "window_width", "window_height" (window units) and
// "window_maximized" (1 or 0).
struct WindowMemory {
    // Nothing until a window has been closed once.
    static std::optional<engine::WindowPlace> load(const engine::Prefs& prefs);
    static void save(engine::Prefs& prefs, const engine::WindowPlace& place);
};

}  // namespace tools
