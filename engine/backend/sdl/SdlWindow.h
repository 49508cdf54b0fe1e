#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Image.h"
#include "engine/backend/sdl/WindowPlace.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class SceneTree;
class PictureBank;
class TextRasterizer;
class Renderer;

// A real, resizable window: draws the tree into it (sharp on high-DPI screens), tells the tree
// its size, and turns mouse, touch and keys into the tree's input.
class SdlWindow {
  public:
    struct Options {
        // The size on a 96-dpi display; the window opens grown by its display's scale and
        // shrunk to fit its usable area.
        int width = 540;
        int height = 960;
        std::string title;
        Image icon;
        // Where the player left the window last time; it opens there again if a display still
        // shows it, else at the size above, centred.
        std::optional<WindowPlace> place;
        // Draw on the GPU; false uses SDL's software renderer (also chosen where no GPU exists).
        bool gpu = true;
    };

    // Opens the window; null with `error` set when there is no display.
    static std::unique_ptr<SdlWindow> open(const Options& options, const PictureBank& pictures,
                                           TextRasterizer& text, std::string* error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Waits up to `seconds` (negative: forever) for events and hands them to the tree's input.
    // False once the window has been closed.
    bool pumpEvents(SceneTree& tree, double seconds);
    // Draws the tree if its picture changed (or the window needs repainting); true if drawn.
    bool draw(SceneTree& tree);
    // The two halves of draw(): the picture drawn off screen (true if drawn), then shown.
    bool paint(SceneTree& tree);
    void present();
    // Matches the tree's camera to the window's drawable size in pixels.
    void fitCamera(SceneTree& tree);
    Renderer& renderer() { return *renderer_; }
    // Where the window stands now, to be given back as Options::place next time.
    WindowPlace place() const;

  private:
    SdlWindow() = default;
    bool handle(SceneTree& tree, const SDL_Event& e);
    // Notes the window's rectangle while it is neither maximised nor full screen.
    void noteNormalRect();

    struct WindowDeleter {
        void operator()(SDL_Window* w) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_;
    std::unique_ptr<Renderer> renderer_;
    bool dirty_ = true;
    bool closed_ = false;
    float pixelScaleX_ = 1, pixelScaleY_ = 1;
    WindowRect normal_;
};

}  // namespace engine
