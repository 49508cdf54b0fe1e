/*
 * Draws a scene tree into a memory surface through SDL's software renderer and reads the pixels
 * back. The constructor builds the surface, the SDL renderer and the Renderer in that order, each
 * needing the one before. draw() renders into the surface, capture() copies it out, and
 * screenshot() chains both and writes a PNG.
 */
#include "engine/backend/headless/HeadlessScreen.h"

#include <SDL.h>

#include <cstring>
#include <stdexcept>

#include "engine/SceneTree.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

namespace engine {

void HeadlessScreen::SurfaceDeleter::operator()(SDL_Surface* s) const {
    SDL_FreeSurface(s);
}
void HeadlessScreen::RendererDeleter::operator()(SDL_Renderer* r) const {
    SDL_DestroyRenderer(r);
}

HeadlessScreen::HeadlessScreen(int width, int height, const PictureBank& pictures,
                               TextRasterizer& text)
    : width_(width), height_(height) {
    // The 32-bit layout matches what capture() copies: four bytes a pixel, alpha in the top byte.
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface_)
        throw std::runtime_error(std::string("cannot make a screen surface: ") + SDL_GetError());
    sdl_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdl_)
        throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
    renderer_ = std::make_unique<Renderer>(sdl_.get(), pictures, text);
}

HeadlessScreen::~HeadlessScreen() {
    renderer_.reset();  // textures go before their renderer
}

bool HeadlessScreen::draw(const SceneTree& tree, bool force) {
    const bool drawn = renderer_->draw(tree, force);
    if (drawn) SDL_RenderPresent(sdl_.get());
    return drawn;
}

Image HeadlessScreen::capture() const {
    Image img(width_, height_);
    SDL_Surface* s = surface_.get();
    SDL_LockSurface(s);
    for (int y = 0; y < height_; ++y) {
        // Rows are found by the surface's pitch, which may be larger than width times four, so
        // each is copied on its own.
        const auto* row =
            static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
        std::memcpy(&img.at(0, y), row, static_cast<std::size_t>(width_) * 4);
    }
    SDL_UnlockSurface(s);
    // The frame is opaque whatever the renderer left in the alpha channel.
    for (auto& p : img.pixels) p |= 0xff000000u;
    return img;
}

bool HeadlessScreen::screenshot(const SceneTree& tree, const std::filesystem::path& path,
                                std::string* error) {
    // Forced, so the picture is drawn even when the tree has not changed since the last frame.
    draw(tree, true);
    return savePng(capture(), path, error);
}

}  // namespace engine
