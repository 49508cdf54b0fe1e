#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Pixels.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class SceneTree;
class PictureBank;
class TextRasterizer;
class Renderer;

// A screen without a window: SDL's software renderer drawing into memory, for screenshots.
class HeadlessScreen {
  public:
    HeadlessScreen(int width, int height, const PictureBank& pictures, TextRasterizer& text);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Draws the tree's current frame (only if its picture changed, unless forced).
    bool draw(const SceneTree& tree, bool force = false);
    // The last drawn frame.
    Image capture() const;
    // Draws and writes the frame as PNG; false with `error` set on failure.
    bool screenshot(const SceneTree& tree, const std::filesystem::path& path, std::string* error);
    Renderer& renderer() { return *renderer_; }

  private:
    struct SurfaceDeleter {
        void operator()(SDL_Surface* s) const;
    };
    struct RendererDeleter {
        void operator()(SDL_Renderer* r) const;
    };
    int width_, height_;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> sdl_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace engine
