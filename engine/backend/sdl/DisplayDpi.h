#pragma once

struct SDL_Window;

namespace engine {

// The DPI of the display `window` lies on; 0 when nothing says. On X11 the desktop's chosen
// Xft.dpi comes first, then the X screen's own; elsewhere SDL's measurement of the display.
float displayDpi(SDL_Window* window);

}  // namespace engine
