// The floor of our stack, for start-up and memory comparisons: a bare SDL2 program that opens a
// window and paints one frame, and (built with FLOOR_TEXT) the same drawing one text with
// SDL2_ttf. It renders as the game does (SDL's software renderer where there is no GPU) and
// then waits for the window to close.
#include <SDL.h>
#if FLOOR_TEXT
#include <SDL_ttf.h>
#endif

#include <filesystem>

namespace {
bool hasGpu() {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1280, 720, SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    const bool gpu = hasGpu();
    if (!gpu) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, gpu ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0x1f, 0x7a, 0x45, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawColor(renderer, 0xfd, 0xf6, 0xe3, 255);
    const SDL_Rect card{100, 100, 130, 184};
    SDL_RenderFillRect(renderer, &card);
#if FLOOR_TEXT
    if (TTF_Init() != 0) return 1;
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 32);
    if (!font) return 1;
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Klondike", SDL_Color{255, 255, 255, 255});
    if (!text) return 1;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    const SDL_Rect at{300, 100, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_FreeSurface(text);
#endif
    SDL_RenderPresent(renderer);
    for (SDL_Event e; SDL_WaitEvent(&e);) {
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED)
            SDL_RenderPresent(renderer);
    }
#if FLOOR_TEXT
    SDL_DestroyTexture(texture);
    TTF_CloseFont(font);
    TTF_Quit();
#endif
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
