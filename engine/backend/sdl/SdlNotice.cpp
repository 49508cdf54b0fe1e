/*
 * Shows an SDL message box with no parent window, and blocks until the player dismisses it.
 */
#include "engine/backend/sdl/SdlNotice.h"

#include <SDL.h>

namespace engine {

bool showNotice(const std::string& title, const std::string& text) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(),
                                    nullptr) == 0;
}

}  // namespace engine
