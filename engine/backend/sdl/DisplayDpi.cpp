/*
 * Finds a window's DPI by trying sources in turn, each giving 0 when it knows nothing. On X11 the
 * desktop's resource setting is asked before the screen's stated size; SDL's own measurement is
 * the last resort there and the only source elsewhere.
 */
#include "engine/backend/sdl/DisplayDpi.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <charconv>
#include <cstring>
#include <memory>
#include <type_traits>

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xresource.h>
#endif

namespace engine {

namespace {
#if defined(SDL_VIDEO_DRIVER_X11)
struct DatabaseDeleter {
    void operator()(XrmDatabase db) const { XrmDestroyDatabase(db); }
};

// Xft.dpi from the server's resource database: what the desktop's scale setting writes.
float xftDpi(Display* display) {
    const char* resources = XResourceManagerString(display);
    if (!resources) return 0;
    XrmInitialize();
    std::unique_ptr<std::remove_pointer_t<XrmDatabase>, DatabaseDeleter> db(
        XrmGetStringDatabase(resources));
    char* type = nullptr;
    XrmValue value{};
    if (!db || !XrmGetResource(db.get(), "Xft.dpi", "Xft.Dpi", &type, &value) || !value.addr)
        return 0;
    float dpi = 0;
    // The value lies inside the database, so it is parsed before db is destroyed on return. Text
    // that does not start with a number leaves dpi at 0.
    const char* text = value.addr;
    std::from_chars(text, text + std::strlen(text), dpi);  // the C locale's digits, always
    return dpi;
}

// The X screen's size in millimetres, as the server was told (Xorg's DisplaySize, Xvfb -dpi).
float screenDpi(Display* display) {
    const int screen = DefaultScreen(display);
    const int mm = DisplayHeightMM(display, screen);
    // 1080 pixels over 254 mm give 1080 * 25.4 / 254 = 108; a height of 0 mm counts as unknown.
    return mm > 0 ? DisplayHeight(display, screen) * 25.4f / mm : 0;
}
#endif
}  // namespace

float displayDpi(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills the info only when told which version of the structure the caller was built with.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        if (const float dpi = xftDpi(info.info.x11.display); dpi > 0) return dpi;
        if (const float dpi = screenDpi(info.info.x11.display); dpi > 0) return dpi;
    }
#endif
    const int index = SDL_GetWindowDisplayIndex(window);
    float diagonal = 0;
    return index >= 0 && SDL_GetDisplayDPI(index, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

}  // namespace engine
