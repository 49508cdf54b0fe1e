#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/Pixels.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SceneTree;
class PictureBank;
class TextRasterizer;
struct TextStyle;

// Draws a tree through an SDL renderer (a window's, or a software one onto a surface).
// Pictures and texts become textures at the pixel size they are shown at, once, and are kept
// while they stay on screen; a frame whose picture did not change is not drawn again.
class Renderer {
  public:
    Renderer(SDL_Renderer* sdl, const PictureBank& pictures, TextRasterizer& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the tree unless it looks as it did at the last draw (or `force`); true if drawn.
    bool draw(const SceneTree& tree, bool force = false);
    // The colour around the letterboxed screen and under everything.
    void setClearColor(Color c) { clear_ = c; }
    std::size_t textureCount() const { return textures_.size(); }

    struct Item {
        std::string key;  // texture: picture or text and its pixel size
        float x = 0, y = 0, w = 0, h = 0;
        std::uint32_t tint = 0xffffffff;
        bool flip = false;
        friend bool operator==(const Item&, const Item&) = default;
    };

  private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, TextureDeleter> texture;
        int w = 0, h = 0;
        bool text = false;
        bool opaque = false;  // drawn without blending
        // Rows [solidFrom, solidTo) are fully opaque and copied without blending (a card's body
        // between its rounded corners); the rest is blended.
        int solidFrom = 0, solidTo = 0;
        std::uint64_t lastUsed = 0;
    };

    void collect(const SceneTree& tree, std::vector<Item>& out);
    // The cached texture for `key`, made from `image` on first use (null for an empty image).
    Entry* entry(const std::string& key, bool text, const std::function<Image()>& image);
    // `style` at the size the text is drawn in a box of `box` pixels (engine/render/TextFit).
    TextStyle fittedStyle(const std::string& utf8, const TextStyle& style, Vec2 box);
    void evict();
    void copy(const Item& item, Entry& entry);

    SDL_Renderer* sdl_;
    const PictureBank& pictures_;
    TextRasterizer& text_;
    Color clear_ = Color::black();
    std::unordered_map<std::string, Entry> textures_;
    // Pixel size at which a one-line text fits its width, by size, width and text.
    std::unordered_map<std::string, TextStyle> fitted_;
    std::vector<Item> last_;
    std::vector<Item> items_;
    std::uint64_t drawCount_ = 0;
    int lastW_ = 0, lastH_ = 0;
    bool keepsPicture_ = false;
};

}  // namespace engine
