#pragma once

struct SDL_Window;

namespace engine {

// Whether a window manager runs that may frame `window`: on X11, one that announces itself on
// the root window (_NET_SUPPORTING_WM_CHECK); elsewhere assumed. A bare X server has none, so
// nothing there is worth waiting for.
bool windowManagerRuns(SDL_Window* window);

}  // namespace engine
