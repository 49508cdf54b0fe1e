/*
 * Hands links and texts to SDL, whose calls here return 0 on success; a failure is passed to
 * diagnostic with SDL's error text and answered with false.
 */
#include "engine/backend/sdl/SdlLauncher.h"

#include <SDL.h>

#include "engine/Diagnostics.h"

namespace engine {

bool SdlLauncher::openUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    diagnostic(std::string("could not open a link: ") + SDL_GetError());
    return false;
}

// The result of the copy is dropped, so a failure shows only as the diagnostic.
void SdlLauncher::share(const std::string& text) {
    copyToClipboard(text);
}

bool SdlLauncher::copyToClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    diagnostic(std::string("could not use the clipboard: ") + SDL_GetError());
    return false;
}

}  // namespace engine
